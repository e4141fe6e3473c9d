#pragma once
// The works finder's window: a humble view over VezariLogica. It lays out
// the places, the found works and the works folder, forwards every action
// to the logic and shows its state; the search runs on the logic's worker
// thread and a short timer brings its progress into the window.
#include <QWidget>
#include <array>

#include "works_finder/vezari_logica.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTimer;
class QToolButton;

namespace zv {

class FrmVezari : public QWidget {
  Q_OBJECT
 public:
  explicit FrmVezari(QWidget* parent = nullptr);
  VezariLogica& Modelo() { return logica_; }

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  QString T(const char* control, const char* clave, const char* diseno) const;
  void Construye();
  void Refresca();
  void Vezari();
  void Mover();
  void Finalizar();
  void CambiaDir();
  void EligeOtra();

  VezariLogica logica_;
  bool refrescando_ = false;
  QTimer* reloj_;
  std::array<QCheckBox*, NumLugares> ch_{};
  std::array<QLabel*, NumLugares> img_chk_{}, img_encontrado_{}, lb_lugar_{};
  QLabel *label3_, *lbinfo1_, *lb_encontr_, *lb_no_, *lb_aviso_, *lb_dest_, *lb_info2_;
  QLineEdit *txt_dir_, *text1_;
  QToolButton *cmd_otra_, *cmd_cambia_dir_;
  QWidget* fr_busca_;
  QGroupBox* fr_selecc_;
  QListWidget *lst_encontrado_, *lst_result_;
  QPushButton *cmd_vezari_, *cmd_aceptar_, *cmd_cancela_;
};

}  // namespace zv
