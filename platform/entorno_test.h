#pragma once
// Sets environment variables for one test and puts them back afterwards.
#include <QByteArray>
#include <utility>
#include <vector>

namespace zv {
class EntornoTemporal {
 public:
  void Fija(const char* nombre, const QByteArray& valor) {
    antes_.emplace_back(nombre, qEnvironmentVariableIsSet(nombre) ? qgetenv(nombre) : QByteArray());
    if (valor.isNull())
      qunsetenv(nombre);
    else
      qputenv(nombre, valor);
  }
  ~EntornoTemporal() {
    for (auto it = antes_.rbegin(); it != antes_.rend(); ++it) {
      if (it->second.isNull())
        qunsetenv(it->first);
      else
        qputenv(it->first, it->second);
    }
  }

 private:
  std::vector<std::pair<const char*, QByteArray>> antes_;
};
}  // namespace zv
