/*
 * Drives a CarManager through whole visits in a loaded road scene and compares the notes left
 * behind with the expected ones. Spawn gives the manager a visit and two callbacks, one for the
 * car being ready and one for its exit. The exit callback spawns the next car, so a departure and
 * the following arrival show up in the same notes. The listeners on the event channels write to
 * those notes too, which makes the order of words the order of events. Nothing moves until a test
 * runs frames or seconds, and TakeNotes starts the next stretch afresh.
 */
#include "engine/render/Renderer.h"
#include "engine/text/Text.h"
#include "kelmor/car/CarManager.h"
#include "kelmor/car/CarPlateTypeSO.h"
#include "kelmor/car/CarSO.h"
#include "kelmor/car/DriverSO.h"
#include "kelmor/car/DriverVehicle.h"
#include "kelmor/car/PropsCarSO.h"
#include "kelmor/car/RigCar.h"
#include "kelmor/gameplay/visit/PaymentData.h"
#include "kelmor/guide/GuideSO.h"
#include "kelmor/offense/OffenseSetup.h"
#include "kelmor/offense/data/OffenseData.h"
#include "kelmor/offense/inspection/OffenseHolder.h"
#include "orvex/channel/BaseEventChannelSO.h"
#include "support/TraceTest.h"

namespace Kelmor {
namespace {

using Engine::Vec2;

class CarManagerTest : public Testing::TraceTest {
protected:
    void SetUp() override {
        AddAssets(R"(
PropsCarSO:
  Fitted:
    activeProps: [cars/props/canoe]
    overrideActiveProps:
      - {keyPools: [LorriesPool], value: [cars/props/luggage]}
      - {keys: [GreenBus], value: []}
)");
        LoadScene("- {template: booth/road}");
        // Each channel notes its own name when it is raised, so a test can check the whole order
        // of events, and that nothing else happened, by comparing one string.
        for (const std::string name : {"CarCreated", "CarReachGate", "CarStartTurnAround", "CarDestroy", "DetainStart",
                                       "DetainFinish", "EscortStart", "EscortFinish"})
            Channel(name).RegisterListener(Noting(name));
    }

    static Orvex::BaseEventChannelSO& Channel(const std::string& name) {
        return Asset<Orvex::BaseEventChannelSO>(name + "Channel");
    }
    static CarManager& Manager() { return Find<CarManager>("CarManager"); }
    // Looks the car up anew on each call and needs one to be there. After an exit it gives the
    // next car, not the one that left.
    static RigCar& Car() { return *Engine::Ref(Manager().CurrentCar()); }
    // Zero is the stop at the gate; the sign tells to which side the car has gone.
    static float CarX() { return Find("Chassis").GetTransform().LocalPosition().x; }

    static std::shared_ptr<PaymentData> Visit(std::string_view car = "EelVan") {
        auto visit = std::make_shared<PaymentData>();
        visit->carSO = &Asset<CarSO>(car);
        visit->driverSO = &Asset<DriverSO>("OdoDriver");
        visit->carPlateType = &Asset<CarPlateTypeSO>("TradePlate");
        visit->carPlateNumber = "HV-4172";
        return visit;
    }

    /// Each car's exit brings on the next, as the working day does.
    static void Spawn(std::shared_ptr<PaymentData> visit = Visit()) {
        // The inner Spawn() evaluates its default argument again, so each later car gets a fresh
        // Visit() even if the first came with a visit of its own.
        Manager().SpawnCar(visit, Noting("ready"), [] {
            Note("exit");
            Spawn();
        });
    }

    // Three and a half seconds cover the whole approach, up to the ready callback.
    void Arrive() {
        Spawn();
        RunSeconds(3.5f);
    }
};

TEST_F(CarManagerTest, ACarDrivesUpAndLeavesByItsFirstOutcomeOnly) {
    // The cases share one scene: the car that the first exit brings on is the one the second case
    // sends away, so their order matters. The direction is the sign of x while leaving.
    const struct {
        const char *outcome, *notes;
        float direction;
    } cases[] = {
        {"OpenGate", "exit CarCreated CarDestroy CarReachGate ready", -1},
        {"Deny", "CarStartTurnAround exit CarCreated CarDestroy CarReachGate ready", 1},
    };
    Arrive();
    EXPECT_EQ(TakeNotes(), "CarCreated CarReachGate ready");

    for (const auto& [outcome, notes, direction] : cases) {
        SCOPED_TRACE(outcome);
        EXPECT_EQ(CarX(), 0);
        Channel(outcome).RaiseEvent();
        // Comes straight after the first outcome. If it were heeded, DetainStart would turn up in
        // the notes.
        Channel("Detain").RaiseEvent();
        RunSeconds(2);
        // Multiplying by the direction lets one check serve both sides: x = -400 with direction -1
        // gives 400, which passes.
        EXPECT_GT(CarX() * direction, 300);
        // Long enough for the car to be gone and for the next one, spawned by the exit, to reach
        // the gate. The next case relies on that.
        RunSeconds(6);
        EXPECT_EQ(TakeNotes(), notes);
    }
}

TEST_F(CarManagerTest, AMovementCallsBackOnceHoweverOftenItIsEnded) {
    Arrive();
    Channel("OpenGate").RaiseEvent();
    RunSeconds(1);
    TakeNotes();
    // Held by reference, because the first finish runs the exit callback, which spawns the next
    // car. Calling Car() again would then finish the wrong one.
    RigCar& leaving = Car();
    leaving.FinishAnimation();
    leaving.FinishAnimation();
    // The next car is created inside the exit callback, before CarDestroy is raised for the old
    // one.
    EXPECT_EQ(TakeNotes(), "exit CarCreated CarDestroy");
}

TEST_F(CarManagerTest, TheGuardsWalkTheDriverOffAndTakeTheCar) {
    Arrive();
    TakeNotes();
    Channel("Detain").RaiseEvent();
    RunSeconds(3);
    EXPECT_EQ(TakeNotes(), "DetainStart EscortStart CarStartTurnAround");
    // The detained driver no longer sits at the wheel: the car is driven away under another
    // DriverSO.
    EXPECT_EQ(Car().GetDriverVehicle().GetDriverSO(), &Asset<DriverSO>("WardenDriver"));

    RunSeconds(3);
    // Two separate searches, since the walk of the guards and the drive of the car end
    // independently and EscortFinish may fall on either side of the other notes.
    EXPECT_THAT(TakeNotes(), testing::AllOf(testing::HasSubstr("exit CarCreated CarDestroy DetainFinish"),
                                            testing::HasSubstr("EscortFinish")));
    for (const char* figure : {"Warden", "Constable", "Escort"}) EXPECT_FALSE(Find(figure).IsActive()) << figure;
}

TEST_F(CarManagerTest, NothingIsAnnouncedWithoutACarOrWhenTheManagerGoes) {
    // No car has been spawned yet, so these must leave no note.
    for (const char* outcome : {"OpenGate", "Deny", "Detain"}) Channel(outcome).RaiseEvent();
    Spawn();
    // A Ref turns false once its object is destroyed, which a plain reference could not show.
    const Engine::Ref<RigCar> car = &Car();
    Manager().GetObject().Destroy();
    RunFrames(2);
    EXPECT_FALSE(car);
    // An exit callback here would leave "exit" and, through Spawn, a second "CarCreated".
    EXPECT_EQ(TakeNotes(), "CarCreated");
}

TEST_F(CarManagerTest, ASpoiledPlateStillGivesItsWholeNumberAsEvidence) {
    const auto visit = Visit();
    // The offenses have to be on the visit before it is spawned, as the plate is checked right
    // afterwards without running a frame.
    visit->offenseList = Asset<OffenseSetupSO>("BrokenPlateSetup")
                             .offenseSetup.GetOffenseList(std::vector{Engine::Ref(&Asset<GuideSO>("PlatesGuide"))});
    Spawn(visit);

    const auto& evidence = Find<OffenseHolder>("Plate");
    // The plate shows a spoiled text, while the evidence keeps the full number for comparison.
    EXPECT_NE(Find<Engine::Text>("Plate/Look/Number").GetText(), "HV-4172");
    EXPECT_EQ(evidence.GetDocumentData().data, "HV-4172");
    EXPECT_EQ(evidence.GetDetailOffenseType(), "Incomplete");
    EXPECT_NE(evidence.GetOffenseSO(), nullptr);
}

TEST_F(CarManagerTest, SeatsAndDecorationsFitTheBodyAlsoWhenItIsChanged) {
    const std::vector<Engine::Ref<PropsCarSO>> extras{&Asset<PropsCarSO>("Fitted")};
    const auto visit = Visit("Taxi");
    visit->extraProps = extras;
    Spawn(visit);
    // An ASSERT, because the next line indexes the second element and must not run on a shorter
    // list.
    ASSERT_EQ(Car().GetProps<PropsCar>().size(), 2u);
    EXPECT_EQ(Car().GetProps<PropsCar>()[1]->GetObject().Name(), "Canoe");
    EXPECT_FALSE(Find("Passenger").IsActive());

    Manager().EditorChangeCar(&Asset<CarSO>("GreenBus"), nullptr, &Asset<DriverSO>("AdaDriver"));
    RunSeconds(3.5f);
    // Changing the body raises CarCreated again but neither exit nor CarDestroy, and the pending
    // arrival still reports ready just once.
    EXPECT_EQ(TakeNotes(), "CarCreated CarCreated CarReachGate ready");
    EXPECT_TRUE(Find("Passenger").IsActive());
    EXPECT_EQ(Find("Seats").GetTransform().LocalPosition(), Vec2(0, 230));
    EXPECT_EQ(Find("Luggage").GetTransform().LocalPosition(), Vec2(470, 444));
}

TEST_F(CarManagerTest, APoseSavedOnOneColourServesEveryColourOfThatBody) {
    RigCar& car = Asset<CarSO>("EelVan").rigCarPrefab.Instantiate();
    car.SetPreviewCar(&Asset<CarSO>("YellowCamper"), &Asset<PropsCarSO>("CanoeProps"), true);
    auto& canoe = Find<PropsCar>("Canoe");
    canoe.GetTransform().SetLocalPosition({5, 6});
    canoe.SaveProps();

    // Moved away from the saved pose, so that a pose applied below can be told from one that was
    // merely left in place.
    canoe.GetTransform().SetLocalPosition({0, 0});
    canoe.ApplyProps("VanBlue", car);
    // The pose was saved with a camper as the preview car, so a van finds none and the canoe stays
    // put.
    EXPECT_EQ(canoe.GetTransform().LocalPosition(), Vec2(0, 0));
    canoe.ApplyProps("CamperBlue", car);
    EXPECT_EQ(canoe.GetTransform().LocalPosition(), Vec2(5, 6));
}

TEST_F(CarManagerTest, OnceTheLooksArePreparedNoArrivalDecodesAPage) {
    auto& renderer = Engine::Service<Engine::Renderer>();
    renderer.Draw();  // The graphics device comes with the first picture.
    const int beforePreparing = renderer.DecodedPictures();
    Manager().PrepareCarLooks();
    const int prepared = renderer.DecodedPictures();
    // Shows that preparing does decode something; otherwise the equality in the loop would prove
    // nothing.
    EXPECT_GT(prepared, beforePreparing);

    for (const char* car : {"EelVan", "RedRunabout", "BlueLorry"}) {
        SCOPED_TRACE(car);
        // With empty callbacks the exit spawns no further car, so the loop alone decides which car
        // is there.
        Manager().SpawnCar(Visit(car), {}, {});
        RunSeconds(3.5f);
        renderer.Draw();
        EXPECT_EQ(renderer.DecodedPictures(), prepared);
        Car().GetObject().Destroy();
        RunFrames();
    }
}

}  // namespace
}  // namespace Kelmor
