#pragma once

#include <string>

namespace sw {

// A linked GLSL program; compile and link errors throw with the driver's message.
class ShaderProgram {
public:
    ShaderProgram(const std::string& vertexSource, const std::string& fragmentSource);
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;
    ~ShaderProgram();

    void use() const;
    int uniform(const char* name) const;

private:
    unsigned program_ = 0;
};

} // namespace sw
