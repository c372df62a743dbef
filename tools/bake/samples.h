#pragma once

namespace qm {

class Bakery;

/// Turns assets/samples into files for a server's store: an SVG becomes a PNG, a folder becomes a content pack of its
/// pictures, and a text is copied.
void bakeSamples(Bakery& bakery);

}  // namespace qm
