#include "app/NivraApplication.h"

int main(int argc, char **argv)
{
    return NivraApplication::run(argc, argv);
}
