#pragma once
// Element-like windows drawn by the toolkit, for the capture tests and the
// image benchmark: what a real capture of the suite looks like.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>
#include <memory>
#include <vector>

namespace zv::prueba {

// A small element-like window: labels, boxes, a combo, a button.
inline std::unique_ptr<QWidget> VentanaDePrueba(int w, int h) {
  auto v = std::make_unique<QWidget>();
  auto* g = new QGridLayout(v.get());
  const char* etiquetas[] = {"Luz (m)", "Canto (cm)", "Ancho (cm)", "Recubrimiento (cm)"};
  for (int i = 0; i < 4; ++i) {
    g->addWidget(new QLabel(etiquetas[i]), i, 0);
    g->addWidget(new QLineEdit(QString::number(5.25 + i, 'f', 2)), i, 1);
  }
  auto* c = new QComboBox;
  c->addItems({"HA-25", "HA-30", "HA-35"});
  g->addWidget(c, 4, 1);
  g->addWidget(new QPushButton("Calcular"), 5, 1);
  v->resize(w, h);
  v->show();
  return v;
}

// Three windows: a small data form, a form of framed groups with a table,
// and a page of result text.
inline std::vector<std::unique_ptr<QWidget>> VentanasDePrueba() {
  std::vector<std::unique_ptr<QWidget>> r;
  r.push_back(VentanaDePrueba(640, 420));
  {
    auto v = std::make_unique<QWidget>();
    auto* g = new QGridLayout(v.get());
    for (int k = 0; k < 3; ++k) {
      auto* caja = new QGroupBox(QString("Tramo %1").arg(k + 1));
      auto* gg = new QGridLayout(caja);
      for (int i = 0; i < 5; ++i) {
        gg->addWidget(new QLabel(QString("Carga q%1 (t/m)").arg(i)), i, 0);
        gg->addWidget(new QLineEdit(QString::number(1.5 * i + k, 'f', 2)), i, 1);
        gg->addWidget(new QCheckBox("Puntual"), i, 2);
      }
      g->addWidget(caja, k / 2, k % 2);
    }
    auto* t = new QTableWidget(12, 5);
    for (int r = 0; r < 12; ++r)
      for (int c = 0; c < 5; ++c)
        t->setItem(r, c, new QTableWidgetItem(QString::number(r * 0.37 + c, 'f', 3)));
    g->addWidget(t, 1, 1);
    v->resize(820, 610);
    v->show();
    r.push_back(std::move(v));
  }
  {
    auto v = std::make_unique<QTextEdit>();
    QString texto;
    for (int i = 0; i < 60; ++i)
      texto += QString("Tramo %1: Md = %2 t·m, Vd = %3 t, armado 4Ø%4\n")
                   .arg(i % 7).arg(i * 1.7, 0, 'f', 2).arg(i * 0.9, 0, 'f', 2).arg(12 + 4 * (i % 3));
    v->setPlainText(texto);
    v->resize(700, 500);
    v->show();
    r.push_back(std::move(v));
  }
  return r;
}

}  // namespace zv::prueba
