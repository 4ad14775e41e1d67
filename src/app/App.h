#pragma once

namespace lumo {

/// Wires the rooms together and asks for the first scene. The engine is up; its end tears the app down again.
void startApp();

}  // namespace lumo
