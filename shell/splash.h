#pragma once
// The start-up window. Loading it prepares everything the main window needs
// (messages, element types, listing tables, documents folder, works
// location, command line); once shown it closes itself after 1500 ms or at
// a click and hands over to the main window. Shown again while the main
// window exists, it is the about window: nothing is prepared again, no
// timer runs, and a click brings the hidden main window back.
#include <functional>
#include <string>

#include "core/formulario.h"

namespace zv {

class Aplicacion;

class Splash : public Formulario {
 public:
  // argumento: the program's command-line argument ("" for none), read
  // against cwd.
  Splash(Aplicacion& app, std::string argumento = {}, std::string cwd = {});

  // Activate: version label, timer, decimal separator.
  void Form_Activate();
  // The timer's tick and a click on the window or its labels: the window
  // closes.
  void Timer1_Timer();
  void Click();

  // True while the window serves as the about window.
  bool UsoAcercaDe() const;

  // The locale's decimal separator; the platform installs the one of its
  // locale (default: the C library's locale).
  static void FijaSeparadorDelSistema(std::function<std::string()> f);
  // Interval of the closing timer, in ms.
  static constexpr int IntervaloTimer = 1500;

 private:
  void Form_Load();
  void Form_Unload(ArgsEvento& a);

  Aplicacion& app_;
  std::string argumento_, cwd_;
};

}  // namespace zv
