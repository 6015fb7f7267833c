#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Asset.h"
#include "kelmor/document/data/CitizenDocumentData.h"
#include "orvex/rig/RigCharacterSkin.h"

namespace Kelmor {

class DialogCharacterSO;
class PaymentData;
class PropsCarSO;

/// Somebody who drives up to the booth, or rides along.
class DriverSO : public Engine::Asset {
public:
    static void Describe(Engine::Type<DriverSO>& type);

    /// The seated figure's look, with its random attachments rolled anew.
    std::shared_ptr<Orvex::RigCharacterSkin> GetCharacterSkin() const;
    /// An identity card of this visit's own.
    std::shared_ptr<CitizenDocumentData> GetCitizenData(const PaymentData& paymentData, int currentDay) const;
    /// Whatever the case of the letters.
    bool IsSameActor(std::string_view actor) const;
    /// The dialogue actor's name; empty for somebody who has none.
    std::string GetCharacterId() const;

    std::shared_ptr<Orvex::RigCharacterSkin> characterSkin;
    std::shared_ptr<Orvex::RigCharacterSkin> detainSkin;  // On foot.
    Engine::Ref<DialogCharacterSO> characterSO;
    std::vector<Engine::Ref<PropsCarSO>> propsCarSOList;
    CitizenDocumentData citizenData;
};

}  // namespace Kelmor
