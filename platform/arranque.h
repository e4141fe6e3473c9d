#pragma once
// What every program does first: find its folders and let the desktop's
// "close" signal (SIGTERM, SIGINT) end it through the event loop, so windows
// close as if the user had closed them.
class QCoreApplication;

namespace zv {
// Program folder = the executable's folder (ZEL_PROGRAM_DIR overrides it for
// tests); per-user data folder = $XDG_DATA_HOME/zelvarin; and the settings
// store is the per-user INI files (AjustesIni); work files go to the
// desktop's trash (InstalaPapelera).
void IniciaCarpetas();
// SIGTERM/SIGINT close every top-level window and quit with status 0.
void CierreConSenales(QCoreApplication& app);
}  // namespace zv
