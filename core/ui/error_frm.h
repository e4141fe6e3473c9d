#pragma once
#include <functional>

#include <QString>
// The error window: tells the user the program failed, shows the report,
// saves it ("Error.txt" and "Error.bmp" in the per-user data folder) and
// takes the answer: "Reintentar" (Boton::Retry) or "Salir" (Boton::Ok, also
// when the window is closed any other way). Its texts are fixed Spanish:
// it must work when the language pack is what failed.
#include <QDialog>
#include <QImage>
#include <string>

#include "core/app_error.h"
#include "core/interaccion.h"

class QPlainTextEdit;
class QPushButton;

namespace zv {

struct VersionPrograma {
  int mayor;
  int menor;
  int revision;
};

// major + minor/100 + revision/1000 with three decimals and the user's
// decimal separator: {4, 3, 0} -> "4,030".
std::string TextoVersionInforme(VersionPrograma v);

// How the error window makes its four buttons. The default is a plain
// push button; the programs install the drawn button (which lives in a
// higher layer) once at start.
struct FabricaBotones {
  std::function<QPushButton*(QWidget* padre)> crea;
  std::function<void(QPushButton*, const QString&)> texto;
  std::function<void(QPushButton*, QObject* contexto, std::function<void()>)> al_pulsar;
};
void InstalaFabricaBotones(FabricaBotones f);

// The system-information part of the report for the report folder
// (platform/info_sistema.h, a higher layer: the programs install it once at
// start). Without it the report has no such part.
using FuncionInfoSistema = std::function<std::string(const std::string& carpeta)>;
void InstalaInfoSistema(FuncionInfoSistema f);

class ErrorFrm : public QDialog {
  Q_OBJECT
 public:
  // app_ajustes: the settings application whose "Preferencias" /
  // "SiempreVisible" puts the window on top ("Zelvarin4", "RADIRO1").
  ErrorFrm(const std::string& proc, const AppError& e, const std::string& app_ajustes,
           VersionPrograma version, QWidget* parent = nullptr);

  Boton Respuesta() const { return respuesta_; }
  // Header and error lines (the details pane) and the whole report.
  const std::string& TextoCorto() const { return corto_; }
  const std::string& TextoCompleto() const { return completo_; }
  // Writes both report files and tells the user where; false (after telling
  // the user) when they could not be written.
  bool Guardar();
  // The program's own visible windows but this one, as they look now.
  QImage Captura() const;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void Detalles();
  bool detalles_abiertos_ = false;

  std::string corto_;
  std::string completo_;
  Boton respuesta_ = Boton::Ok;
  QPushButton* cmd_Detail_;
  QPlainTextEdit* TxDescripcion_;
  int alto_detalles_;
};

}  // namespace zv
