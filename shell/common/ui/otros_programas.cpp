#include "shell/common/ui/otros_programas.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <memory>

#include "core/carpetas.h"
#include "core/interaccion.h"
#include "core/mensajes.h"
#include "shell/common/enlaces.h"
#include "shell/common/version_web.h"

namespace zv {

namespace {

Abridor& AbridorInstalado() {
  static Abridor a;
  return a;
}

bool Abre(const QUrl& url) {
  if (AbridorInstalado()) return AbridorInstalado()(url);
  return QDesktopServices::openUrl(url);
}

QStringList Lista(const std::vector<std::string>& args) {
  QStringList l;
  for (const auto& a : args) l << QString::fromStdString(a);
  return l;
}

void NoArranca(int numero, const std::string& texto) {
  UI().MsgBox(Msg(667) + "\r\n" + Msg(668) + " " + std::to_string(numero) + " " + texto,
              Botones::Ok, Icono::Ninguno, "Zelvarin 4");
}

// The Windows error numbers of the two usual causes, so that the message
// reads as users of the program know it.
int NumeroError(const std::string& programa) {
  return QFileInfo::exists(QString::fromStdString(programa)) ? 5 : 2;
}

}  // namespace

std::string ProgramaHermano(const std::string& nombre) {
  std::string p = CarpetaPrograma();
  if (!p.empty() && p.back() != '/') p += '/';
  return p + nombre;
}

void EjecutaYEspera(const std::string& programa, const std::vector<std::string>& args,
                    std::function<void()> al_terminar) {
  auto* proc = new QProcess(QCoreApplication::instance());
  auto hecho = std::make_shared<bool>(false);
  auto fin = [proc, hecho, al_terminar = std::move(al_terminar)] {
    if (*hecho) return;
    *hecho = true;
    proc->deleteLater();
    if (al_terminar) al_terminar();
  };
  QObject::connect(proc, &QProcess::finished, proc, [fin](int, QProcess::ExitStatus) { fin(); });
  // Queued: a start that fails inside start() still reports after the call
  // has returned, so the caller sees one order of events in every case.
  QObject::connect(
      proc, &QProcess::errorOccurred, proc,
      [proc, programa, fin](QProcess::ProcessError e) {
        if (e != QProcess::FailedToStart) return;  // finished follows the others
        NoArranca(NumeroError(programa), proc->errorString().toStdString());
        fin();
      },
      Qt::QueuedConnection);
  proc->setProcessChannelMode(QProcess::ForwardedChannels);
  proc->setProgram(QString::fromStdString(programa));
  proc->setArguments(Lista(args));
  proc->start();
}

bool ArrancaSinEsperar(const std::string& programa, const std::vector<std::string>& args) {
  QProcess p;
  p.setProgram(QString::fromStdString(programa));
  p.setArguments(Lista(args));
  if (p.startDetached()) return true;
  NoArranca(NumeroError(programa), p.errorString().toStdString());
  return false;
}

Abridor FijaAbridor(Abridor abridor) {
  Abridor prev = std::move(AbridorInstalado());
  AbridorInstalado() = std::move(abridor);
  return prev;
}

namespace {

void FalloWeb(const std::string& destino) {
  UI().MsgBox(Msg(142) + "\r" + Msg(143) + "\r\r" + destino, Botones::Ok, Icono::Exclamacion,
              Msg(34));
}

}  // namespace

void AbreArchivo(const std::string& destino) {
  if (EsDireccionWeb(destino)) {
    if (!Abre(QUrl(QString::fromStdString(destino), QUrl::StrictMode))) FalloWeb(destino);
    return;
  }
  if (destino.empty() || !Abre(QUrl::fromLocalFile(QString::fromStdString(destino))))
    UI().MsgBox("Error en la apertura del archivo:\r\n" + destino, Botones::Ok, Icono::Critico,
                "ERROR");
}

bool AbreDocumento(const std::string& fichero) {
  if (fichero.empty() || !QFileInfo::exists(QString::fromStdString(fichero))) return false;
  return Abre(QUrl::fromLocalFile(QString::fromStdString(fichero)));
}

void EnviaCorreo(const std::string& direccion) {
  if (!EsDireccionCorreo(direccion) ||
      !Abre(QUrl(QString::fromStdString("mailto:" + direccion), QUrl::StrictMode)))
    UI().MsgBox(Msg(157) + "\r" + Msg(158) + "\r\r" + direccion, Botones::Ok, Icono::Exclamacion,
                Msg(34));
}

void AbreCarpeta(const std::string& carpeta) {
  if (carpeta.empty()) return;
  AbreArchivo(carpeta);
}

void AbreEnlace(const std::string& clave) {
  const std::string d = DireccionEnlace(clave);
  if (d.empty()) return;
  if (TipoDeEnlace(clave) == TipoEnlace::Correo)
    EnviaCorreo(d);
  else
    AbreArchivo(d);
}

}  // namespace zv
