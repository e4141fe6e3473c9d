#pragma once
// Binds the window model's "RichTextBox" controls to PanelRtf, so that every
// listing pane of the suite shows RTF listings (core/panel_archivo.h tells
// how logic fills it). The core binding only shows plain text, because the
// core must not depend on the listings library: the programs call
// RegistraPanelRtf once at start-up, before their first window is built.
namespace zv {

// Registers the binding for the kind "RichTextBox" (calling it again does
// no harm).
void RegistraPanelRtf();

}  // namespace zv
