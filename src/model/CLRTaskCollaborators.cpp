/*
 * Gives every caller the same collaborators record, made on first use.
 */
#include "model/CLRTaskCollaborators.h"

CLRTaskCollaborators &CLRTaskCollaborators::shared()
{
    // Built once on the first call; later calls get the same one.
    static CLRTaskCollaborators collaborators;
    return collaborators;
}
