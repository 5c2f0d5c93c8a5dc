#pragma once

// The three lists, numbered as the tabs show them.
enum CLRTab : int {
    CLRTabOrganize = 1,
    CLRTabDo = 2,
    CLRTabDone = 3,
};

// Where a new task goes relative to its anchor.
enum CLRInsertType : int {
    CLRInsertAtIndex = 0,  // a child of the anchor at the given index
    CLRInsertAsSibling = 1, // at the anchor's own position under the anchor's parent
    CLRInsertAsLast = 2,   // after all of the anchor's children
};
