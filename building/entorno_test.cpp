// The tests of this folder run with the shipped Spanish texts, so that
// lines and messages built from different message numbers differ as they do
// for a user.
#include <gtest/gtest.h>

#include "core/ajustes.h"
#include "core/mensajes.h"

namespace {

class MensajesEnviados : public ::testing::Environment {
 public:
  void SetUp() override {
    zv::AjustesMemoriaInstalados ajustes;  // the default language, not the user's
    zv::CargaMensajes();
  }
};

// GoogleTest owns registered environments.
const auto* const kMensajes = ::testing::AddGlobalTestEnvironment(new MensajesEnviados);

}  // namespace
