#include "engine/reflect/Type.h"
#include "engine/render/Graphic.h"
#include "orvex/utility/Singleton.h"
#include "orvex/utility/reference/ComponentReferenceSO.h"
#include "support/GameTest.h"

namespace Orvex {

class OnlyKeeper : public Singleton<OnlyKeeper> {
public:
    void OnCreate() override { ++madeOnDemand; }

    int madeOnDemand = 0;
};
ENGINE_REGISTER(OnlyKeeper);

namespace {

class ComponentLookupTest : public Testing::GameTest {
protected:
    ComponentLookupTest() {
        AddAssets("ComponentReferenceSO: {Driver: {fallbackReferenceList: [Nobody, Seat]}, Nobody, Seat}");
    }

    /// The name of the object whose `T` the driver reference gives.
    template <class T>
    static std::string OwnerOf() {
        const T* found = Asset<ComponentReferenceSO>("Driver").GetComponent<T>();
        return found ? found->GetObject().Name() : "none";
    }

    void Destroy(std::string_view path) {
        Find(path).Destroy();
        RunFrames();
    }
};

TEST_F(ComponentLookupTest, TheNewestRegistrationAnswersAndFallbacksCoverOnlyWhatItLacks) {
    LoadScene(R"(
- {name: Seat, Image: {}, ComponentReferenceHelper: {componentReference: Seat}}
- {name: Odo, ComponentReferenceHelper: {componentReference: Driver}}
- {name: Ines, ComponentReferenceHelper: {componentReference: Driver}}
)");
    EXPECT_EQ(OwnerOf<Engine::Transform>(), "Ines");
    EXPECT_EQ(OwnerOf<Engine::Graphic>(), "Seat");
    Find("Ines").AddComponent<Engine::HitArea>();
    EXPECT_EQ(OwnerOf<Engine::Graphic>(), "Seat") << "a miss is cached";
    Asset<ComponentReferenceSO>("Driver").RemoveReference<Engine::Graphic>();
    EXPECT_EQ(OwnerOf<Engine::Graphic>(), "Ines");

    Destroy("Odo");
    EXPECT_EQ(OwnerOf<Engine::Transform>(), "Ines");
    Destroy("Ines");
    EXPECT_EQ(OwnerOf<Engine::Transform>(), "none");
}

TEST_F(ComponentLookupTest, AnAssignerRegistersAnInactiveObjectWhichMayDieWithoutUnregistering) {
    LoadScene(R"(
- {name: Seat, ComponentReferenceHelper: {componentReference: Seat}}
- name: Car
  ComponentReferenceAssigner: {}
  children: [{name: Odo, active: false, ComponentReferenceHelper: {componentReference: Driver}}]
)");
    EXPECT_EQ(OwnerOf<Engine::Transform>(), "Odo");
    Destroy("Car");
    EXPECT_EQ(OwnerOf<Engine::Transform>(), "Seat");
}

TEST_F(ComponentLookupTest, ASingletonIsMadeOnDemandButNotByLooking) {
    EXPECT_EQ(OnlyKeeper::FindInstance(), nullptr);
    const OnlyKeeper& made = OnlyKeeper::Instance();
    EXPECT_EQ(made.GetObject().Name(), "(Singleton) Orvex::OnlyKeeper");
    EXPECT_EQ(&OnlyKeeper::Instance(), &made);
    EXPECT_EQ(made.madeOnDemand, 1);
}

TEST_F(ComponentLookupTest, TheFirstSingletonOutlivesItsDuplicateAndItsScene) {
    LoadScene("[{name: First, OnlyKeeper: {}}, {name: Second, OnlyKeeper: {}}]");
    EXPECT_EQ(Engine::AllScenes().FindComponents<OnlyKeeper>().size(), 1u);
    Engine::AllScenes().Unload("test");
    RunFrames();
    EXPECT_EQ(OnlyKeeper::Instance().GetObject().Name(), "First");
    EXPECT_EQ(OnlyKeeper::Instance().madeOnDemand, 0);
}

}  // namespace
}  // namespace Orvex
