-- playtest: --overlay booth
-- playtest: --overlay booth --touch --size 1440x1080
-- The booth by pointer alone: pet and feed the cat, raise the barrier, scan a boot, confiscate, and watch the escort.
require "support"
require "shift"

local function await_car(plate)
  for _ = 1, 300 do
    if visible("Plate/Look/Number") and text("Plate/Look/Number"):find(plate) then return wait(3.5) end
    if visible("NextBalloon") then click("NextBalloon") end
    wait(0.1)
  end
  error("no car with the plate " .. plate)
end

new_game()
click_when_ready("OpenBooth")
click_when_ready("Volume/Close")
await_car("KM")
shot("first-car")

-- The cat hands over what she found, and eats one portion.
assert(visible("FoundMoney"))
local money = variable("MoneyVar")
click("CatOutside/Fur")
await("CatPetted")
wait(0.5)
shot("petting")
assert(variable("MoneyVar") > money)
await("CatFeeding")
wait(0.5)
shot("feeding")
assert(variable("CatFoodVar") == 1)

-- An empty boot neither beeps nor shows a beep.
click("ScanButton")
for _ = 1, 30 do
  assert(not hears("fx/road/detector") and not visible("SomethingFound"), "an empty boot beeped")
  wait(0.1)
end
await("Nothing in the boot")
shot("empty-boot")

-- The barrier does not move until the toll is paid.
hold("BarrierButton", 2)
assert(visible("Barrier/Stop"))
charge("CarKey")
let_through()
assert(not visible("Barrier/Stop"))
wait(0.8)
shot("leaving")

-- Odo's boot is not empty.
await_car("HV")
assert(visible("Barrier/Stop"))
click("ScanButton")
-- The scanner beeps as it finds the goods, and says so where it is seen.
wait(0.1)
assert(hears("fx/road/detector"), "the scan found goods without a beep")
assert(visible("Beep! Something in the boot"), "the beep is not seen")
-- Below the plate, whose number the memo's orders may turn on.
local beep, plate = where("SomethingFound"), where("Plate/Look/Number")
assert(beep.y + beep.h / 2 > plate.y + plate.h, "the beep lies over the plate")
wait(1.2)
shot("scanning")
click_when_ready("BootOption")
await_ready("TrunkItem")
assert(text("GoodsName") == "Moonshine", "the boot names its goods: " .. text("GoodsName"))
click("TrunkItem")
await_ready("Confiscation/Confiscate")
shot("boot")
click("Confiscation/Confiscate")
await("CONFISCATED")
await_ready("DetainOption")
shot("confiscated")

-- Detaining from beside the driver is the handset's call, as from the desk.
click("DetainOption")
await_ready("DetainButton")
assert(not visible("Guards/Constable"), "the driver was taken before the call was made")
-- The handset stays where the call was made on it, and says that it went through, until the finger is lifted.
local standing = where("Handset/Case")
hold("DetainButton", 2)
assert(visible("Handset/Case"), "the handset went down under the call")
local after = where("Handset/Case")
assert(after.x == standing.x and after.y == standing.y, "the handset moved from under the call")
assert(visible("ON HIS WAY"), "the handset does not say that the call went through")
shot("called")
await("Guards/Constable", 20)
assert(not visible("DetainButton"), "the handset was not put down")
wait(0.6)
shot("guards")
await("Detainee")
wait(1.4)
shot("escort")
await_car("OS")
assert(not visible("Detainee") and not visible("BootOption"))
shot("lorry")
