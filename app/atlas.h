#pragma once
// The whole atlas wired together: cover, backdrop, index, the 117 pages and the live pages.

#include "shell/program.h"

namespace espejismar {

QByteArray builtInDrawing(const QString& name);

class Atlas {
public:
    Atlas();
    shell::Program& program() { return program_; }
    void start();  // shows the cover

private:
    shell::Program program_;
};

}  // namespace espejismar
