#pragma once
// Picture of an element window beside its data file: the window being saved
// is grabbed, turned into a plain RGB picture and written in-process as BMP,
// PNG or JPEG with the suite's own writers.
#include <string>

#include "listing/imagen_rgb.h"

class QImage;
class QWidget;

namespace zv {

enum class FormatoCaptura { BMP, PNG, JPG };

// "PNG" and "JPG" choose those formats; any other value, or none, is BMP.
FormatoCaptura FormatoCapturaDe(const std::string& valor);
// ".bmp", ".png" or ".jpg".
const char* ExtensionCaptura(FormatoCaptura f);

// The user's preferences (application "Zelvarin4", section "Preferencias"):
// captures are on only when "CapturaPantallas" is exactly "Si".
bool CapturasActivadas();
FormatoCaptura FormatoCapturaPreferido();

ImagenRGB ImagenDeQImage(const QImage& img);

// Writes the picture of window as fname plus the format's extension (fname
// is a path without it, e.g. the element data file "<title>.~HJ"). The new
// picture goes to a temporary file in the same folder first; then every old
// picture of that base name (".bmp", ".png" or ".jpg", any case) goes to the
// trash and the new one takes its name. Raises AppError with a message for
// the user when the window has no size, the folder cannot be written, an
// old picture is read-only or cannot be trashed, or the rename fails; the
// old pictures are then where they were and no temporary file remains.
void SaveImage(const std::string& fname, QWidget* window, FormatoCaptura formato);

// For the save step of element windows: when captures are on, writes the
// picture in the preferred format; a failure is shown to the user (the data
// file is already saved, so it only costs the picture). False on failure.
bool CapturaSiActivada(const std::string& fname, QWidget* window);

// Connects the element files' save (which knows only the window model) to
// the capture of that model's view. The programs call it once at start.
void InstalaCapturaElementos();

}  // namespace zv
