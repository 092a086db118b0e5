#pragma once
// The cover `portada`, the backdrop `fondo` and the index `indice`.

namespace shell {
class Program;
void defineStartScreens(Program& program);
}  // namespace shell
