/*
 * Works out the gain of a group within its tree, and makes sure on loading that following parents
 * comes to an end.
 */
#include "engine/audio/MixerGroup.h"

#include <cmath>
#include <set>

#include "engine/reflect/Type.h"

namespace Engine {

ENGINE_REGISTER(MixerGroup);

void Equalizer::Describe(Type<Equalizer>& type) {
    type.Field("lowCut", &Equalizer::lowCut)
        .Field("highCut", &Equalizer::highCut)
        .Field("peakFrequency", &Equalizer::peakFrequency)
        .Field("peakGain", &Equalizer::peakGain);
}

void MixerGroup::Describe(Type<MixerGroup>& type) {
    type.Field("parent", &MixerGroup::parent)
        .Field("parameter", &MixerGroup::parameter)
        .Field("volume", &MixerGroup::volume)
        .Field("equalizer", &MixerGroup::equalizer)
        .Field("distortion", &MixerGroup::distortion)
        .Rule(&MixerGroup::CheckParent);
}

float MixerGroup::Gain() const {
    // Every 20 decibels is a factor of 10: -20 gives 0.1, and under a parent also at -20 the
    // result is 0.01.
    const float own = volume > SILENCE ? std::pow(10.0f, volume / 20) : 0;
    return parent ? own * parent->Gain() : own;
}

// A cycle is cut here, so that no walk up the tree has to beware of one.
void MixerGroup::OnLoaded() {
    std::set<const MixerGroup*> ancestors;
    // Stops at the root or at the first group met twice, so it also ends when the cycle lies
    // further up and leaves this group out.
    for (const MixerGroup* group = Parent(); group && ancestors.insert(group).second;) group = group->Parent();
    wasItsOwnAncestor = ancestors.contains(this);
    // For two groups that are each other's parent, the first one handled loses its parent and the
    // second keeps its own.
    if (wasItsOwnAncestor) parent = nullptr;
}

void MixerGroup::CheckParent(Findings& findings) const {
    // Relies on the flag, as the faulty link has already been cut.
    if (wasItsOwnAncestor) findings.Error("the group plays into itself", "parent");
}

}  // namespace Engine
