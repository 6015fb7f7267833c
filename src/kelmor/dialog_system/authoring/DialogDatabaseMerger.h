#pragma once

#include <string_view>

#include "engine/conversation/tools/MergeOptions.h"
#include "engine/core/Ref.h"

namespace Engine {
template <class T>
class Type;
}

namespace Kelmor {

/// Merges one dialogue database into another, and says so.
class DialogDatabaseMerger : public Engine::MergeOptions {
public:
    static void Describe(Engine::Type<DialogDatabaseMerger>& type);

    /// Does nothing unless both are given.
    void MergeDatabase(Engine::DialogueDatabase* databaseParent, const Engine::DialogueDatabase* databaseToMerge);

private:
    void SetDatabaseDirty(std::string_view reason) const;

    Engine::Ref<Engine::DialogueDatabase> database;  // The target of the last merge.
    bool debug = false;
};

}  // namespace Kelmor
