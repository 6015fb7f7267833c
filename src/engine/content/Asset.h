#pragma once

#include <string>

#include "engine/core/Log.h"

namespace Engine {

class Findings;
template <class T>
class Type;

/// A piece of content with a name. It is loaded at first use, then lives for the run and keeps its address.
class Asset : public LogContext {
public:
    Asset() = default;
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;

    const std::string& Name() const { return assetName; }
    /// For an asset that code makes; the library names its own.
    void SetName(std::string name) { assetName = std::move(name); }
    std::string Whereabouts() const override { return assetName; }

protected:
    /// Its fields are read, and so are those of every asset that it refers to.
    virtual void OnLoaded() {}

private:
    friend class AssetLibrary;

    std::string assetName;
};

}  // namespace Engine
