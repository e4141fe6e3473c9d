#pragma once
// The plane-frame model file and results file: comma-separated items,
// quoted headings, numbers with a point, Windows-1252 with CR LF. A reader
// takes item after item whatever the line breaks and never compares a
// heading. They are the frame solver's file interface and its tested
// serializer; the stair check solves in memory and writes none of them into
// a user's work.
#include <cstdint>
#include <string>
#include <string_view>

#include "concrete/calc_matricial.h"

namespace zv {

// The results file of a model file or base name: a name ending in ".DAT"
// (any case) has it replaced by ".RES", any other gets ".RES" appended.
std::string NombreResultadosMatricial(std::string_view nombre);

// Model file: 14 records. Raises AppError when a value cannot be written.
std::string TextoModeloMatricial(const ModeloMatricial& m);
void EscribeModeloMatricial(const std::string& ruta, const ModeloMatricial& m);
// Raises AppError: 53 missing, 62 short, 13 an item of the wrong form, 7
// larger than any model the writer produces, 9 a negative count.
ModeloMatricial LeeModeloMatricial(const std::string& ruta);
ModeloMatricial InterpretaModeloMatricial(std::string_view bytes);

// Results file: 10 records; record 8 holds a block for each active bar of
// `m` only, which is why reading needs the same model.
std::string TextoResultadosMatricial(const ModeloMatricial& m, const ResultadosMatricial& r);
void EscribeResultadosMatricial(const std::string& ruta, const ModeloMatricial& m,
                                const ResultadosMatricial& r);
ResultadosMatricial LeeResultadosMatricial(const std::string& ruta, const ModeloMatricial& m);
ResultadosMatricial InterpretaResultadosMatricial(std::string_view bytes,
                                                  const ModeloMatricial& m);

// The file-driven solver: reads "Prueba.DAT" of `carpeta`, solves it and
// writes "Prueba.RES" beside it. ErrorMatricial is 0 on Resuelto and -1
// otherwise. A results file left from an earlier call is removed first, so
// that a failed solve never leaves results to be taken for this model's.
// Shows nothing (see AvisaSalidaMatricial). A bad model file raises
// AppError with source kFuenteMatricial and writes no results.
SalidaMatricial Matricial(std::int16_t& ErrorMatricial, const std::string& carpeta);

}  // namespace zv
