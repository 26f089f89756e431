// The accessibility of the window's own control kinds.
#pragma once

namespace ui {

// Registers how a screen reader meets the window's own classes: the link as
// a link with a press action, the lists named by their captions with their
// entry as text, the panel as a pane, the picture as a graphic and the
// window as a frame. Safe to call more than once.
void InstallAccessibility();

}  // namespace ui
