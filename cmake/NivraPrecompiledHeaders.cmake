# Precompiled headers: the Qt, standard and test headers most files include are parsed
# once per library instead of once per file. GCC takes a precompiled header only from a
# target with the same defines and code model, which -Winvalid-pch (an error under
# NIVRA_WERROR) checks. NIVRA_PCH=OFF builds without them and so shows a missing include.
option(NIVRA_PCH "Precompile the headers most files include" ON)

set(NIVRA_PCH_CORE
  <algorithm> <functional> <memory> <optional> <vector>
  <QCoreApplication> <QDateTime> <QHash> <QList> <QObject> <QPointer> <QString> <QTimer> <QVariant>)
set(NIVRA_PCH_GUI ${NIVRA_PCH_CORE} <QApplication> <QMenu> <QPainter> <QWidget>)
# Without the widgets: a larger header costs every file that loads it more than the few
# window tests save.
set(NIVRA_PCH_TESTS ${NIVRA_PCH_CORE} <gtest/gtest.h> <QTemporaryDir>)

# Gives target its own precompiled header of the given headers.
function(nivra_precompile_headers target)
  if(NIVRA_PCH)
    target_precompile_headers(${target} PRIVATE ${ARGN})
  endif()
endfunction()

# Compiles target's files with the precompiled header of from.
function(nivra_reuse_precompiled_headers target from)
  if(NIVRA_PCH)
    target_precompile_headers(${target} REUSE_FROM ${from})
  endif()
endfunction()
