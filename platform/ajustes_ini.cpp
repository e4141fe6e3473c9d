#include "platform/ajustes_ini.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <cstdio>
#include <memory>

namespace zv {

namespace {

// Application, section and key become a file and an INI group and key: none
// may climb out of the folder or nest groups.
bool NombreValido(const std::string& s) {
  if (s.empty() || s == "." || s == "..") return false;
  for (unsigned char c : s)
    if (c < 0x20 || c == '/' || c == '\\') return false;
  return true;
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The registry compares key names without regard to case; an INI file does
// not. The stored spelling of a key is found so that "directorio" and
// "Directorio" are one value.
QString ClaveGuardada(QSettings& s, const QString& clave) {
  if (s.contains(clave)) return clave;
  for (const QString& k : s.childKeys())
    if (k.compare(clave, Qt::CaseInsensitive) == 0) return k;
  return clave;
}

QString GrupoGuardado(QSettings& s, const QString& grupo) {
  for (const QString& g : s.childGroups())
    if (g.compare(grupo, Qt::CaseInsensitive) == 0) return g;
  return grupo;
}

class Archivo {
 public:
  Archivo(const std::string& carpeta, const std::string& app, const std::string& seccion)
      : s_(Q(carpeta) + "/" + Q(app) + ".ini", QSettings::IniFormat) {
    s_.sync();  // pick up what another program wrote since the last look
    s_.beginGroup(GrupoGuardado(s_, Q(seccion)));
  }
  QSettings& operator*() { return s_; }
  QSettings* operator->() { return &s_; }

 private:
  QSettings s_;
};

QString RutaIni(const std::string& carpeta, const std::string& app) {
  return Q(carpeta) + "/" + Q(app) + ".ini";
}

// QSettings will not write back a file with a line it could not read (a
// line without "=", an unclosed section). Every key it could read goes into
// a new file beside it with the new value, which then replaces the old one;
// the damaged lines are what is lost, never a setting.
bool ReescribeSinDanos(const std::string& carpeta, const std::string& app,
                       const std::string& seccion, const std::string& clave,
                       const std::string& valor) {
  const QString ini = RutaIni(carpeta, app);
  // A settings file kept as a link (to a shared or synchronised copy) stays
  // a link: the new file replaces its target, beside it.
  const QFileInfo info_ini(ini);
  const QString destino = info_ini.isSymLink() ? info_ini.canonicalFilePath() : QString();
  const QString ruta = destino.isEmpty() ? ini : destino;
  QTemporaryFile tmp(ruta + ".zeltmp-XXXXXX");
  if (!tmp.open()) return false;
  tmp.close();
  {
    QSettings viejo(ruta, QSettings::IniFormat);
    QSettings nuevo(tmp.fileName(), QSettings::IniFormat);
    for (const QString& k : viejo.allKeys()) nuevo.setValue(k, viejo.value(k));
    const QString grupo = GrupoGuardado(viejo, Q(seccion));
    viejo.beginGroup(grupo);
    const QString k = ClaveGuardada(viejo, Q(clave));
    nuevo.setValue(grupo + "/" + k, Q(valor));
    nuevo.sync();
    if (nuevo.status() != QSettings::NoError) return false;
  }
  QFile::setPermissions(tmp.fileName(), QFile::permissions(ruta));
  if (std::rename(QFile::encodeName(tmp.fileName()).constData(),
                  QFile::encodeName(ruta).constData()) != 0)
    return false;
  tmp.setAutoRemove(false);
  return true;
}

bool Valido(const std::string& app, const std::string& seccion, const std::string& clave) {
  return NombreValido(app) && NombreValido(seccion) && NombreValido(clave);
}

}  // namespace

std::string CarpetaAjustesPorDefecto() {
  QString c = qEnvironmentVariable("ZEL_CONFIG_DIR");
  if (c.isEmpty())
    c = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/zelvarin";
  return c.toStdString();
}

AjustesIni::AjustesIni(std::string carpeta)
    : carpeta_(carpeta.empty() ? CarpetaAjustesPorDefecto() : std::move(carpeta)) {}

std::optional<std::string> AjustesIni::Lee(const std::string& app, const std::string& seccion,
                                           const std::string& clave) {
  if (!Valido(app, seccion, clave)) return std::nullopt;
  Archivo f(carpeta_, app, seccion);
  QString k = ClaveGuardada(*f, Q(clave));
  if (!f->contains(k)) return std::nullopt;
  QVariant v = f->value(k);
  // A hand-edited value with unquoted commas reads back as a list.
  if (v.typeId() == QMetaType::QStringList) return v.toStringList().join(", ").toStdString();
  return v.toString().toStdString();
}

bool AjustesIni::Escribe(const std::string& app, const std::string& seccion,
                         const std::string& clave, const std::string& valor) {
  if (!Valido(app, seccion, clave)) return false;
  if (!QDir().mkpath(Q(carpeta_))) return false;
  Archivo f(carpeta_, app, seccion);
  QString k = ClaveGuardada(*f, Q(clave));
  const bool habia = f->contains(k);
  const QVariant antes = f->value(k);
  f->setValue(k, Q(valor));
  f->sync();
  if (f->status() == QSettings::NoError) return true;
  // A FormatError is the reading's status, kept by this object: the write
  // is judged by writing the file anew without the damage.
  if (f->status() == QSettings::FormatError &&
      ReescribeSinDanos(carpeta_, app, seccion, clave, valor))
    return true;
  // Not stored: take the value back out of the shared cache too, so that
  // this program does not go on reading a value the file never got.
  if (habia)
    f->setValue(k, antes);
  else
    f->remove(k);
  return false;
}

bool AjustesIni::Borra(const std::string& app, const std::string& seccion,
                       const std::string& clave) {
  if (!Valido(app, seccion, clave)) return false;
  Archivo f(carpeta_, app, seccion);
  QString k = ClaveGuardada(*f, Q(clave));
  if (!f->contains(k)) return true;
  const QVariant antes = f->value(k);
  f->remove(k);
  f->sync();
  if (f->status() == QSettings::NoError) return true;
  f->setValue(k, antes);
  return false;
}

void InstalaAjustesIni() {
  static std::unique_ptr<AjustesIni> g;
  if (g) return;
  g = std::make_unique<AjustesIni>();
  InstalaAjustes(g.get());
}

}  // namespace zv
