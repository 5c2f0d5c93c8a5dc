# Compiles through ccache when it is installed. A precompiled header (100 MB and more with
# GCC) reaches ccache as a file it hashes by content: the inode cache hashes it once, not
# once per file, and depend mode takes the headers from the compiler's own dependency list
# instead of preprocessing every file a second time. The defines and timestamps ccache
# cannot see through a precompiled header may then be ignored.
find_program(NIVRA_CCACHE ccache)
if(NIVRA_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_INODECACHE=true CCACHE_DEPEND=true
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${NIVRA_CCACHE})
endif()
