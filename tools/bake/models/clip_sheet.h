#pragma once

#include <map>
#include <optional>

#include "bake/models/curve.h"
#include "bake/models/rig.h"

namespace qm::modelling {

/// The clips and poses written for one figure. Each is a sum of curves on its joints, and of earlier clips and poses.
class ClipSheet {
public:
    ClipSheet(const Figure& figure, Rig rig) : figure(figure), rig(std::move(rig)) {}

    /// Reads a `clip NAME SECONDS [loop]:` or a `pose NAME:` with the lines under it.
    void read(Line heading);
    std::vector<SampledClip> sample() const;

private:
    using Motions = std::vector<Motion>;
    /// Adds its share, times a weight, to the motions at a time from 0 to 1.
    using Term = std::function<void(Motions&, float time, float weight)>;

    struct Entry {
        std::string name;
        float length = 0;  // 0 for a pose
        bool loop = false;
        std::vector<Term> terms;
        std::vector<ClipCall> calls;
    };

    void readLine(Line line, Entry& entry) const;
    Term readWith(Line& line) const;
    /// The same with left and right exchanged.
    Term mirror(const std::vector<Term>& terms) const;
    Term readGait(Line& line, Entry& entry) const;
    Term readChannels(Line& line) const;
    int joint(const std::string& name, const Line& line) const;

    const Figure& figure;
    Rig rig;
    std::vector<Entry> entries;
};

}  // namespace qm::modelling
