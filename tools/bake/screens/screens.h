#pragma once

namespace qm {

class Bakery;

/// Queues what screens are made of: sprites, fonts and texts. docs/screens.md describes the sources.
void bakeScreens(Bakery& bakery);

}  // namespace qm
