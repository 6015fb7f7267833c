// The yardstick for the game's own figures: a window with an OpenGL ES 3 context and nothing else, made as the engine
// makes its own. It uses no engine code, so that what it costs is what any such program costs on this machine.
//
//     bare-window [--size WxH]              clears and shows frames until it is closed
//     bare-window [--size WxH] --quads N    draws N frames of two full-screen quads and 300 small ones, and prints
//                                           the median and the best frame in milliseconds

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Scene lays these out in 25 columns, so a count that is not a multiple of 25 would need another
// way to work out the rows.
constexpr int SMALL_QUADS = 300;
constexpr float SMALL_SIDE = 64;  // pixels
constexpr int TEXTURE_SIDE = 256;
// Drawn like the others but left out of the figures, since the first frames may carry one-time
// costs.
constexpr int WARM_UP_FRAMES = 10;

// One interleaved vertex of 20 bytes: four floats and four colour bytes. DrawQuads tells GL the
// offsets, and the locations there must match those in the vertex shader.
struct Vertex {
    float x, y, u, v;
    unsigned char color[4];
};

// Positions come in pixels from the bottom left. In a window 1920 wide toClip.x is 2/1920, so x =
// 960 becomes 960 * 2 / 1920 - 1 = 0, the middle. The colour is flat, which loses nothing because
// the four corners of a quad carry the same one.
const char* const VERTEX_SOURCE = R"(#version 300 es
uniform vec2 toClip;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerColor;
out vec2 uv;
flat out vec4 color;
void main() {
    uv = cornerUv;
    color = cornerColor;
    gl_Position = vec4(position * toClip - 1.0, 0.0, 1.0);
})";

// The colour scales alpha along with the other channels, so a premultiplied texel stays
// premultiplied.
const char* const FRAGMENT_SOURCE = R"(#version 300 es
precision highp float;
uniform sampler2D source;
in vec2 uv;
flat in vec4 color;
out vec4 result;
void main() {
    result = color * texture(source, uv);
})";

// SDL's last error is printed even when the failure lies elsewhere, as with a shader, and may then
// be empty.
[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "bare-window: %s (%s)\n", what, SDL_GetError());
    std::exit(1);
}

GLuint Program() {
    const GLuint program = glCreateProgram();
    for (const auto& [stage, source] :
         {std::pair{GL_VERTEX_SHADER, VERTEX_SOURCE}, {GL_FRAGMENT_SHADER, FRAGMENT_SOURCE}}) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        // This only marks the shader for deletion. It lives on for as long as it is attached to
        // the program.
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // Compilation is not checked separately, because a shader that did not compile makes the link
    // fail too.
    if (!linked) Fail("the shader does not link");
    return program;
}

/// A translucent checker board, premultiplied.
void UploadTexture() {
    std::vector<unsigned char> texels(std::size_t{TEXTURE_SIDE} * TEXTURE_SIDE * 4);
    for (int y = 0; y < TEXTURE_SIDE; ++y) {
        for (int x = 0; x < TEXTURE_SIDE; ++x) {
            // Squares of 16 texels alternate between half and full opacity: at (0, 0) the sum is 0
            // and alpha 128, at (16, 0) it is 1 and alpha 255.
            const unsigned char alpha = (x / 16 + y / 16) % 2 ? 255 : 128;
            unsigned char* texel = &texels[static_cast<std::size_t>(y * TEXTURE_SIDE + x) * 4];
            // Scaling by alpha keeps each colour channel at or below it, as the blend function in
            // DrawQuads expects. At x = 128, y = 0 alpha is 128 and red 128 * 128 / 256 = 64.
            texel[0] = static_cast<unsigned char>(x * alpha / TEXTURE_SIDE);
            texel[1] = static_cast<unsigned char>(y * alpha / TEXTURE_SIDE);
            texel[2] = alpha / 2;
            texel[3] = alpha;
        }
    }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    // It stays bound to texture unit 0, which is where the sampler looks, as its uniform is left
    // at its initial 0.
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, TEXTURE_SIDE, TEXTURE_SIDE, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    // The default minifying filter needs mipmaps. None are uploaded, so without this line the
    // texture would be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

void AddQuad(std::vector<Vertex>& vertices, float left, float bottom, float width, float height, unsigned char alpha) {
    // White premultiplied by alpha, so all four channels are equal. An alpha of 96 lets about 38
    // percent of the texture's strength through.
    const unsigned char color[4] = {alpha, alpha, alpha, alpha};
    // The corners run counter-clockwise from the bottom left. The indices in DrawQuads rely on
    // this order and on there being four to a quad.
    for (const auto& [u, v] : {std::pair{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}}) {
        Vertex vertex{left + u * width, bottom + v * height, u, v, {}};
        std::memcpy(vertex.color, color, sizeof color);
        vertices.push_back(vertex);
    }
}

/// Two quads over the whole window, as a backdrop and a fade would be, and 300 sprites on a grid above them.
std::vector<Vertex> Scene(int width, int height) {
    std::vector<Vertex> vertices;
    // There is no depth test, so the order in the list is the order of the layers.
    AddQuad(vertices, 0, 0, static_cast<float>(width), static_cast<float>(height), 255);
    AddQuad(vertices, 0, 0, static_cast<float>(width), static_cast<float>(height), 96);
    const int columns = 25, rows = SMALL_QUADS / columns;
    for (int quad = 0; quad < SMALL_QUADS; ++quad) {
        // Quad 30 falls in column 5 of row 1, which at 1920x1080 puts it at left 384, bottom 90.
        // Cells there are 76.8 by 90 pixels, so sprites of 64 do not overlap.
        const int column = quad % columns, row = quad / columns;
        const float left = static_cast<float>(column) * static_cast<float>(width) / columns;
        const float bottom = static_cast<float>(row) * static_cast<float>(height) / rows;
        AddQuad(vertices, left, bottom, SMALL_SIDE, SMALL_SIDE, 255);
    }
    return vertices;
}

// Needs a current GL context, and at least one frame for the figures at the end. What it creates
// in GL is left to go with the process.
void DrawQuads(int frames, int width, int height, SDL_Window* window) {
    const GLuint program = Program();
    glUseProgram(program);
    glUniform2f(glGetUniformLocation(program, "toClip"), 2.0f / static_cast<float>(width),
                2.0f / static_cast<float>(height));
    UploadTexture();

    const std::vector<Vertex> vertices = Scene(width, height);
    std::vector<GLuint> indices;
    // Two triangles share the diagonal of each quad: the one that starts at vertex 4 gives 4, 5, 6
    // and 4, 6, 7. The 302 quads make 1,208 vertices and 1,812 indices.
    for (GLuint first = 0; first < vertices.size(); first += 4) {
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    GLuint buffers[2] = {};
    glGenBuffers(2, buffers);
    // Must be bound before the attribute pointers are set, since each of them remembers the buffer
    // bound at that moment. The loop fills this same buffer later.
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(),
                 GL_STATIC_DRAW);
    // GL takes an offset into the bound buffer in the place of a pointer.
    // NOLINTBEGIN(performance-no-int-to-ptr)
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    // GL_TRUE maps the bytes from 0 to 255 onto 0 to 1. Without it the shader would see colours of
    // up to 255.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, color)));
    // NOLINTEND(performance-no-int-to-ptr)
    glEnable(GL_BLEND);
    // The source factor is one because the colours already contain their alpha. Multiplying by it
    // again would darken translucent parts.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glViewport(0, 0, width, height);

    std::vector<double> milliseconds;
    for (int frame = 0; frame < WARM_UP_FRAMES + frames; ++frame) {
        const Clock::time_point start = Clock::now();
        SDL_Event event;
        // Events are taken off the queue and dropped, so closing the window does not cut a
        // measurement short.
        while (SDL_PollEvent(&event)) {
        }
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        // As a game's sprites would be, the vertices are sent anew each frame.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                     GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
        // The swap is inside the timed span, so a wait for the display, which main asks for with
        // its swap interval, is part of the figure.
        SDL_GL_SwapWindow(window);
        if (frame >= WARM_UP_FRAMES) {
            milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
    }
    std::ranges::sort(milliseconds);
    // For an even count this takes the upper of the two middle frames: of four, the third fastest.
    std::printf("median_ms %.3f\nbest_ms %.3f\n", milliseconds[milliseconds.size() / 2], milliseconds.front());
}

}  // namespace

int main(int argc, char** argv) {
    int width = 1920, height = 1080, quadFrames = 0;
    for (int i = 1; i < argc; ++i) {
        // A flag that comes last, without its value, fails this test and ends up at the usage
        // message.
        if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%dx%d", &width, &height) != 2) Fail("--size takes WxH");
        } else if (std::strcmp(argv[i], "--quads") == 0 && i + 1 < argc) {
            // Text that is not a number reads as 0 and is raised to 1, so giving the flag always
            // selects the measuring mode. Zero is kept for when it is absent.
            quadFrames = std::max(std::atoi(argv[++i]), 1);
        } else {
            std::fprintf(stderr, "usage: bare-window [--size WxH] [--quads FRAMES]\n");
            return 2;
        }
    }

    // A driver chosen through SDL's environment variable wins over this default. It has to be
    // settled before the video subsystem starts.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER)) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");
    // The context and buffer attributes have to be set before the window is created, because they
    // decide the pixel format it gets.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window = SDL_CreateWindow("bare-window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (!window) Fail("cannot open a window");
    if (!SDL_GL_CreateContext(window)) Fail("the display cannot draw with OpenGL ES 3");
    // Applies to the current context, so it has to follow its creation.
    SDL_GL_SetSwapInterval(1);

    if (quadFrames > 0) {
        DrawQuads(quadFrames, width, height, window);
        return 0;
    }
    for (bool open = true; open;) {
        // Empties the whole queue, and once a quit has made this false no later event can turn it
        // back.
        for (SDL_Event event; SDL_PollEvent(&event);) open &= event.type != SDL_QUIT;
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        SDL_GL_SwapWindow(window);
    }
    return 0;
}
