#pragma once
// What screen readers see of a surface: besides its child windows, its clickable labels, which are
// painted by the surface and are no windows of their own, as buttons that can be pressed.

namespace shell {

// Installs the accessibility factory for surfaces; once per process, later calls do nothing.
void installAccessibility();

}  // namespace shell
