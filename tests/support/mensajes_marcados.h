#pragma once
// While alive, message n reads <prefijo><n>, so that a test tells one
// message from another (and sees their order) whatever the language pack
// holds; every text is restored afterwards.
#include <array>
#include <string>

#include "core/mensajes.h"

namespace zv::prueba {

class MensajesMarcados {
 public:
  explicit MensajesMarcados(const std::string& prefijo = "#") {
    for (int n = 1; n <= MsgMax; ++n) {
      guardados_[static_cast<std::size_t>(n)] = Msg(n);
      Msg(n) = prefijo + std::to_string(n);
    }
  }
  ~MensajesMarcados() {
    for (int n = 1; n <= MsgMax; ++n) Msg(n) = guardados_[static_cast<std::size_t>(n)];
  }
  MensajesMarcados(const MensajesMarcados&) = delete;
  MensajesMarcados& operator=(const MensajesMarcados&) = delete;

 private:
  std::array<std::string, MsgMax + 1> guardados_;
};

}  // namespace zv::prueba
