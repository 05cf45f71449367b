#pragma once
#define GL_GLEXT_PROTOTYPES
#include <GL/glcorearb.h>

#include <string>

// A linked GLSL program, deleted with the object.
class GlProgram {
public:
    // On a compile or link failure the program is invalid and `error` says why.
    GlProgram(const char* vertexSource, const char* fragmentSource, std::string& error);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    bool valid() const { return program_ != 0; }
    void Use() const { glUseProgram(program_); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }

private:
    GLuint program_ = 0;
};
