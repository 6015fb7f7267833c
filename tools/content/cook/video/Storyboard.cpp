/*
 * Turns a parsed node tree into a Storyboard and works out where a layer is at a given second.
 * Reading runs from film to shot to layer to key, and a node that breaks a rule fails there and
 * then, so no half-read film comes back. The keys that PoseAt blends are complete poses in rising
 * time order, because each is read on top of the one before it.
 */
#include "content/cook/video/Storyboard.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Cook {

using Engine::Node;

namespace {

void AllowOnly(const Node& map, std::initializer_list<std::string_view> fields) {
    for (const Node& entry : map.Entries()) {
        if (std::ranges::count(fields, entry.key) == 0) entry.Fail(fmt::format("unknown field '{}'", entry.key));
    }
}

double NumberOr(const Node& map, std::string_view field, double fallback) {
    const Node* value = map.Find(field);
    return value ? value->Number() : fallback;
}

std::pair<double, double> ReadPair(const Node& node) {
    if (node.Items().size() != 2) node.Fail("expected two numbers");
    return {node.Items()[0].Number(), node.Items()[1].Number()};
}

/// `pose` holds what the map leaves out.
Pose ReadPose(const Node& map, Pose pose) {
    if (const Node* position = map.Find("position")) std::tie(pose.x, pose.y) = ReadPair(*position);
    pose.rotation = NumberOr(map, "rotation", pose.rotation);
    pose.scale = NumberOr(map, "scale", pose.scale);
    pose.alpha = NumberOr(map, "alpha", pose.alpha);
    if (pose.scale <= 0) map.Fail("the scale must be above 0");
    return pose;
}

// A key changes only what it names. If the previous pose stands at x 100 with alpha 1, a key with
// just "alpha: 0" fades the layer out at x 100.
SpriteLayer::Key ReadKey(const Node& node, const SpriteLayer::Key& previous) {
    AllowOnly(node, {"at", "linear", "position", "rotation", "scale", "alpha"});
    const Node* linear = node.Find("linear");
    const SpriteLayer::Key key{node.At("at").Number(), linear && linear->Bool(), ReadPose(node, previous.pose)};
    // The strict rise keeps the divisor in PoseAt above 0.
    if (key.at <= previous.at) node.Fail("each key must come later than the one before, and than 0");
    return key;
}

SpriteLayer ReadLayer(const Node& node) {
    AllowOnly(node, {"drawing", "pieces", "keys", "position", "rotation", "scale", "alpha"});
    // The layer's own pose becomes a key at 0 seconds, so keys is never empty and the first
    // written key has something to build on.
    SpriteLayer layer{
        .location = node.location, .drawing = node.At("drawing").Text(), .keys = {{.pose = ReadPose(node, {})}}};
    if (const Node* pieces = node.Find("pieces")) {
        for (const Node& piece : pieces->Items()) layer.pieces.push_back(piece.Text());
    }
    if (const Node* keys = node.Find("keys")) {
        for (const Node& key : keys->Items()) layer.keys.push_back(ReadKey(key, layer.keys.back()));
    }
    return layer;
}

Shot ReadShot(const Node& node) {
    constexpr double LONGEST = 600;
    AllowOnly(node, {"seconds", "fade", "layers"});
    Shot shot{.seconds = node.At("seconds").Number(), .fade = NumberOr(node, "fade", 0)};
    if (shot.seconds <= 0 || shot.seconds > LONGEST)
        node.Fail(fmt::format("a shot lasts above 0 and up to {} seconds", LONGEST));
    for (const Node& layer : node.At("layers").Items()) shot.layers.push_back(ReadLayer(layer));
    return shot;
}

std::pair<int, int> ReadSize(const Node& node) {
    constexpr double BLOCK = 16;  // Theora's.
    constexpr double LARGEST = 4096;
    const auto [width, height] = ReadPair(node);
    for (const double side : {width, height}) {
        if (side < BLOCK || side > LARGEST || std::fmod(side, BLOCK) != 0) {
            node.Fail(fmt::format("each side must be a multiple of {}, up to {}", BLOCK, LARGEST));
        }
    }
    // Both sides are whole multiples of 16 by now, so the casts lose nothing.
    return {static_cast<int>(width), static_cast<int>(height)};
}

}  // namespace

// Finds the first key later than the moment and blends towards it from the one before. With keys
// at 0, 2 and 4, second 3 lies halfway between the last two; from second 4 on the last pose holds.
// The search skips the first key, so std::prev has a key to return even for a time below 0.
Pose SpriteLayer::PoseAt(double seconds) const {
    const auto next = std::ranges::upper_bound(keys.begin() + 1, keys.end(), seconds, {}, &Key::at);
    const Key& last = *std::prev(next);
    if (next == keys.end()) return last.pose;
    const double progress = (seconds - last.at) / (next->at - last.at);
    // The curve starts and stops gently: a progress of 0.25 becomes 0.0625 * 2.5, about 0.16. The
    // flag is that of the key being approached, not of the one left behind.
    const double eased = next->isLinear ? progress : progress * progress * (3 - 2 * progress);
    // Rotation blends as a plain number, so going from 350 to 10 degrees turns back through 180
    // rather than on through 0.
    const auto blend = [&](double Pose::*value) { return std::lerp(last.pose.*value, next->pose.*value, eased); };
    return {blend(&Pose::x), blend(&Pose::y), blend(&Pose::rotation), blend(&Pose::scale), blend(&Pose::alpha)};
}

Storyboard Storyboard::Read(const Node& root) {
    AllowOnly(root, {"size", "sound", "shots"});
    Storyboard film;
    if (const Node* size = root.Find("size")) std::tie(film.width, film.height) = ReadSize(*size);
    if (const Node* sound = root.Find("sound")) film.sound = sound->Text();
    for (const Node& shot : root.At("shots").Items()) film.shots.push_back(ReadShot(shot));
    if (film.shots.empty()) root.Fail("a film needs a shot");
    return film;
}

double Storyboard::Seconds() const {
    double total = 0;
    for (const Shot& shot : shots) total += shot.seconds;
    return total;
}

}  // namespace Cook
