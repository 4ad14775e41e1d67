#pragma once

// Where this build finds its inputs and keeps its cache. CMake writes the definitions.
namespace lumo::bake::places {

extern const char* const assets;
extern const char* const props;
extern const char* const cache;
extern const char* const font;
extern const char* const soundFont;

}  // namespace lumo::bake::places
