#include "core/errores.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <vector>

#include "core/app_error.h"
#include "core/interaccion_recorder.h"

namespace zv {
namespace {

using Tipo = Interaccion_Registro::Tipo;

// Records the endings asked for instead of ending the test program.
class FinObservado {
 public:
  FinObservado() : prev_(InstalaFinPrograma([this](int e) { estados.push_back(e); })) {}
  ~FinObservado() { InstalaFinPrograma(std::move(prev_)); }
  std::vector<int> estados;

 private:
  FinPrograma prev_;
};

TEST(Protege, BodyThatRunsToItsEndAsksNothing) {
  GrabadoraInstalada rec;
  FinObservado fin;
  int pasos = 0;
  EXPECT_TRUE(Protege("Menu_Load", [&] { ++pasos; }));
  EXPECT_EQ(pasos, 1);
  EXPECT_TRUE(rec->registros().empty());
  EXPECT_TRUE(fin.estados.empty());
}

// Every kind of exception reaches the window with its classic number, and
// nothing escapes the guard.
TEST(Protege, EveryExceptionBecomesANumberedError) {
  struct Caso {
    const char* nombre;
    std::function<void()> lanza;
    int numero;
    std::string descripcion;
  };
  const std::vector<Caso> casos = {
      {"AppError", [] { throw AppError(11, {}, "Divide"); }, 11, "Division by zero"},
      {"bad_alloc", [] { throw std::bad_alloc(); }, 7, "Out of memory"},
      {"runtime_error", [] { throw std::runtime_error("vector::at"); }, 51, "vector::at"},
      {"int", [] { throw 42; }, 51, "Internal error"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    GrabadoraInstalada rec;
    FinObservado fin;
    rec->Responde(Boton::Retry);
    EXPECT_FALSE(Protege("CmdCalcular_Click", c.lanza));
    ASSERT_EQ(rec->registros().size(), 1u);
    const auto& r = rec->registros()[0];
    EXPECT_EQ(r.tipo, Tipo::Error);
    EXPECT_EQ(r.texto, "CmdCalcular_Click");
    EXPECT_EQ(r.numero_error, c.numero);
    EXPECT_EQ(r.titulo, c.descripcion);
    EXPECT_TRUE(fin.estados.empty());
  }
}

// "Retry" leaves the failing procedure at once: the statements after the
// failing one never run, and the caller carries on after the call.
TEST(Protege, RetryReturnsToTheCallerWithTheRestSkipped) {
  GrabadoraInstalada rec;
  FinObservado fin;
  rec->Responde(Boton::Retry);
  std::vector<std::string> traza;
  double resultado = -1;
  auto procedimiento = [&] {
    Protege("Calc_Pilar", [&] {
      traza.push_back("antes");
      resultado = 2.5;
      Divide(1.0, 0.0);
      traza.push_back("despues");
      resultado = 9;
    });
    traza.push_back("llamador sigue");
  };
  procedimiento();
  EXPECT_EQ(traza, (std::vector<std::string>{"antes", "llamador sigue"}));
  EXPECT_EQ(resultado, 2.5);  // the result held when it failed
  EXPECT_EQ(ProcError, "Retry");
  EXPECT_TRUE(fin.estados.empty());
}

TEST(Protege, AnyOtherAnswerEndsTheProgramWithAnErrorStatus) {
  for (Boton b : {Boton::Ok, Boton::Cancel, Boton::Abort}) {
    GrabadoraInstalada rec;
    FinObservado fin;
    rec->Responde(b);
    EXPECT_FALSE(Protege("Menu_Load", [] { throw AppError(53); }));
    ASSERT_EQ(fin.estados.size(), 1u);
    EXPECT_NE(fin.estados[0], 0);
    EXPECT_EQ(ProcError, "Ok");
  }
}

// An interaction that itself fails while the window is showing: a handler run
// from the window's modal loop fails too.
class InteraccionReentrante : public InteraccionGrabadora {
 public:
  std::function<void()> durante;
  Boton MostrarError(const std::string& proc, const AppError& e) override {
    Boton b = InteraccionGrabadora::MostrarError(proc, e);
    if (durante) durante();
    return b;
  }
};

TEST(Protege, AnErrorWhileTheWindowShowsDoesNotOpenASecondOne) {
  InteraccionReentrante ui;
  Interaccion* prev = InstalaInteraccion(&ui);
  FinObservado fin;
  bool interno = true;
  ui.durante = [&] { interno = Protege("Timer1_Timer", [] { throw AppError(6); }); };
  EXPECT_FALSE(Protege("Menu_Load", [] { throw AppError(11); }));
  InstalaInteraccion(prev);
  EXPECT_FALSE(interno);
  ASSERT_EQ(ui.registros().size(), 1u);
  EXPECT_EQ(ui.registros()[0].numero_error, 11);
  EXPECT_TRUE(fin.estados.empty());  // the recorder answered Retry
}

TEST(Protege, NoWindowToAskEndsTheProgram) {
  Interaccion* prev = InstalaInteraccion(nullptr);
  FinObservado fin;
  EXPECT_FALSE(Protege("Form_Load", [] { throw AppError(9); }));
  InstalaInteraccion(prev);
  ASSERT_EQ(fin.estados.size(), 1u);
  EXPECT_NE(fin.estados[0], 0);
}

}  // namespace
}  // namespace zv
