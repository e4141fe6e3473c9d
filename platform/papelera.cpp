#include "platform/papelera.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstdio>
#include <sys/stat.h>

namespace zv {

bool EnviaPapelera(const std::string& ruta) {
  struct stat st {};
  // lstat: a dangling link is still something the user can trash.
  if (ruta.empty() || ::lstat(ruta.c_str(), &st) != 0) return false;
  // Qt creates the home trash with a single mkdir: on a fresh account
  // (no ~/.local/share yet) that fails, and it then "trashes" into the
  // current folder and reports success. The trash is made here first, and a
  // failure to make it is a failure to delete.
  const QString papelera =
      QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash";
  if (!QDir().mkpath(papelera + "/files") || !QDir().mkpath(papelera + "/info")) return false;
  // The freedesktop trash moves the entry (rename) and writes its
  // .trashinfo; where it cannot (another file system without a trash of its
  // own) it fails rather than delete.
  const QString origen = QString::fromStdString(ruta);
  QString destino;
  if (!QFile::moveToTrash(origen, &destino)) return false;
  if (!QDir::isAbsolutePath(destino)) {
    // Not in a real trash: put it back where it was.
    std::rename(QFile::encodeName(destino).constData(), ruta.c_str());
    return false;
  }
  // On a full disk the entry is moved but its .trashinfo stays empty, and
  // the desktop cannot restore what it cannot place: a deletion that cannot
  // be undone is no deletion. The entry goes back and the info file goes.
  const QFileInfo movido(destino);
  const QString info =
      movido.dir().absolutePath() + "/../info/" + movido.fileName() + ".trashinfo";
  QFile f(info);
  bool con_ruta = false;
  if (f.open(QIODevice::ReadOnly)) {
    while (!f.atEnd())
      if (f.readLine().startsWith("Path=")) con_ruta = true;
    f.close();
  }
  if (con_ruta) return true;
  if (std::rename(QFile::encodeName(destino).constData(), ruta.c_str()) == 0) QFile::remove(info);
  return false;
}

}  // namespace zv
