#pragma once

class CLRManagedObjectContext;

// What the window needs before it can show the three lists: the head rows of
// Do, Organize and Done, materialised, with the section names Do and Done
// group them by.
class ListHeads
{
public:
    // Returns the number of rows read.
    static int read(CLRManagedObjectContext *context);
};
