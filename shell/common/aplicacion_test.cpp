// Window lifetimes under the application controller.
#include "shell/common/aplicacion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zv {
namespace {

// A window that notes its destruction.
class Testigo : public Formulario {
 public:
  Testigo(std::vector<std::string>& diario, std::string nombre)
      : Formulario(nombre), diario_(diario) {}
  ~Testigo() override { diario_.push_back("destruida " + Nombre()); }

 private:
  std::vector<std::string>& diario_;
};

class Controlador : public ::testing::Test {
 protected:
  Controlador() {
    for (const char* n : {"A", "B"})
      app_.Registra(n, [this, n] { return std::make_unique<Testigo>(diario_, n); });
    app_.FijaPlataforma([this] { ++pedidos_; }, [this] { diario_.push_back("fin"); });
  }
  std::vector<std::string> diario_;
  int pedidos_ = 0;
  Aplicacion app_;
};

TEST_F(Controlador, UnloadedWindowIsDestroyedAfterItsEventThenFollowUpRuns) {
  Formulario* a = app_.Muestra("A", [this] {
    diario_.push_back("tras A");
    app_.Muestra("B");
  });
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(app_.Muestra("A"), a);  // one window per key
  EXPECT_FALSE(app_.Registrada("C"));
  EXPECT_EQ(app_.Muestra("C"), nullptr);

  a->Descarga();
  EXPECT_EQ(app_.Ventana("A"), nullptr);
  EXPECT_TRUE(diario_.empty()) << "still alive inside the event that unloaded it";
  EXPECT_EQ(pedidos_, 1);
  app_.ProcesaPendientes();
  EXPECT_EQ(diario_, (std::vector<std::string>{"destruida A", "tras A"}));
  ASSERT_NE(app_.Ventana("B"), nullptr);
  EXPECT_FALSE(app_.Terminada());
}

TEST_F(Controlador, ProgramEndsWhenNoWindowIsVisibleButNotWhileBusy) {
  app_.Carga("B");  // loaded hidden, like a background check
  app_.Muestra("A");
  {
    Aplicacion::Ocupada ocupada(app_);  // e.g. the main window hidden while another program runs
    app_.Ventana("A")->Descarga();
    app_.ProcesaPendientes();
    EXPECT_TRUE(diario_.empty());
  }
  app_.ProcesaPendientes();
  EXPECT_TRUE(app_.Terminada());
  EXPECT_EQ(diario_, (std::vector<std::string>{"destruida A", "destruida B", "fin"}));
  EXPECT_EQ(app_.Muestra("A"), nullptr);  // nothing opens after the end
}

}  // namespace
}  // namespace zv
