-- playtest: --overlay desk
-- playtest: --overlay desk --touch --size 2400x1080
-- Quick hands at the desk. Two clicks on a compartment, two frames apart, count out two notes, though the first note
-- is still leaving from under the pointer. While the driver says
-- goodbye the barrier is locked: a press is refused with a shake and a word that stays while it is held, and hurries
-- the line; a hold begun while it is locked does not take when it unlocks, and asks for the next, which raises it.
-- Between cars its word says that there is nobody to let through.
require "support"
require "shift"

local function shows(target, words)
  for _ = 1, 50 do
    if text(target) == words then return end
    wait(0.1)
  end
  error(("%s shows '%s', not '%s'"):format(target, text(target), words))
end

new_game()
click_when_ready("OpenBooth")
click_when_ready("OffenseBook/Volume/Close")
click_when_ready("RuleBook/Volume/Close")

charge("CarKey")
click("Compartments/Fifties")
click_when_ready("TakeBackKey")
shows("ChangeTray/Total", "Rb 0")
-- Near its top, where the note that the first click sends off still lies as the second comes.
local till = where("Compartments/Tens")
local near_top = {till.x + till.w / 2, till.y + till.h * 0.1}
click(near_top)
click(near_top)
shows("ChangeTray/Total", "Rb 20")
click_when_ready("TakeBackKey")
shows("ChangeTray/Total", "Rb 0")
click("Compartments/Twenties")
click("Compartments/Fives")
shows("ChangeTray/Total", "Rb 25")

local REFUSAL = "Locked: payment and goodbyes first"
-- After his arrival talk, so that the goodbye is his only line and has no catcher over the screen.
for _ = 1, 300 do
  if not visible("Spoken") then break end
  wait(0.1)
end
click_when_ready("PrintKey")
for _ = 1, 200 do
  if not visible("PrintKey") then break end
  wait(0.1)
end
await("Spoken", 20)
assert(visible("BarrierButton/Locked/Padlock"), "the locked barrier shows no lock")
assert(not visible(REFUSAL))
-- A press shows the whole line at once, as a tap on the balloon does, and the padlock keeps its word for as long as
-- the press lasts.
press("BarrierButton")
wait(0.2)
assert(visible(REFUSAL), "a press on the locked barrier is not answered")
shot("refused")
wait(2.3)
assert(visible("BarrierButton/Locked/Padlock"), "the goodbye went on by itself too soon for this test")
assert(visible(REFUSAL), "the locked barrier's word went while it was still pressed")
release()
-- The next press moves the line on. Held on through the unlock, that press does not take: the barrier asks for a new
-- one until it ends, and then waits for it.
wait(0.2)
press("BarrierButton")
local waited = 0
while not visible("BarrierButton/Ready") do
  assert(waited < 3, "a press on the locked barrier does not hurry the goodbye")
  wait(0.1)
  waited = waited + 0.1
end
assert(not visible("BarrierButton/Locked/Padlock"))
wait(0.2)
assert(visible("Let go, then hold again") and not visible("Hold to raise"), "the unlock does not ask for a new press")
shot("unlocked-held")
wait(2.3)
release()
wait(0.2)
assert(visible("Hold to raise") and not visible("Let go, then hold again"), "the barrier does not ask to be held")
assert(visible("BarrierButton/Ready"), "a hold begun while locked raised the barrier")
shot("unlocked")
hold("BarrierButton", 2.5)
wait(1)
assert(not visible("BarrierButton/Ready"))
-- Once he has gone there is nobody to let through, and the word says so until the next car is at the barrier.
local NOBODY = "Locked: nobody to let through"
local told_nobody = false
for _ = 1, 150 do
  if where("TillKey").interactable then break end
  press("BarrierButton")
  wait(0.2)
  told_nobody = told_nobody or visible(NOBODY)
  assert(not visible(REFUSAL), "the barrier asks for payment with no car at it")
  release()
  wait(0.2)
end
assert(told_nobody, "a press between cars is not told that there is nobody to let through")
assert(visible("BarrierButton/Locked/Padlock"), "the barrier is not locked again for the next car")
press("BarrierButton")
wait(0.2)
assert(visible(REFUSAL) and not visible(NOBODY), "the next car's barrier does not ask for payment first")
release()
