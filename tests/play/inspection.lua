-- playtest: --overlay inspection
-- playtest: --overlay inspection --touch --size 2400x1080
-- Proves every kind of offence and every false line of a permit, finds nothing on a clean car, calls the constable and
-- watches the escort.
require "support"
require "shift"

local TABS = {plates = 1, weight = 2, counterfeit = 3, odd_even = 4}

local function judge(first, second, verdict)
  click_when_ready(first)
  click(second)
  await(verdict, 1)
  wait(0.3)
  shot(first:gsub("/", "-") .. "-" .. verdict:gsub("%W", ""))
  wait(2)
end

local function accuse(evidence, chapter, verdict)
  click_when_ready("InspectButton")
  click_when_ready("Tab#" .. TABS[chapter])
  judge(evidence, "OffenseRow", verdict)
  click("InspectButton")
  wait(0.4)
end

-- Two pieces of the driver's payment, whatever the draw made of the sum: "Payment/Note10#2" where there are several.
local function two_paid()
  local order, count = {}, {}
  for _, thing in ipairs(screen()) do
    local name = thing.path:match("/Counter/Payment/(%w+)$")
    if name then
      count[name] = (count[name] or 0) + 1
      order[#order + 1] = {name, count[name]}
    end
  end
  assert(#order >= 2, "the driver paid with fewer than two pieces")
  local function target(piece)
    local name, nth = piece[1], piece[2]
    return "Payment/" .. name .. (count[name] > 1 and "#" .. nth or "")
  end
  return target(order[1]), target(order[2])
end

local function turn_back()
  click_when_ready("DenyKey")
  wait(3)
  assert(not visible("IdentityCard"), "the driver left his papers")
end

new_game()
read_the_paper()
click("OpenBooth")
click_when_ready("OffenseBook/Volume/Close")
click_when_ready("RuleBook/Volume/Close")

charge("CarKey")
shot("papers")
assert(not visible("Calendar/Outline"))
click_when_ready("PenButton")
judge("IdName", "PermitDriver", "No offence there.")
judge("PermitPlate", "Plate", "No offence there.")
judge("IdExpiry", "Calendar", "No offence there.")
judge("IdBorn", "Calendar", "VerdictNoCorrelation")
assert(visible("PermitPlate/Agrees") and not where("InspectButton").interactable)
click("ClosePapers")
wait(0.5)
accuse("Plate", "plates", "No offence there.")
assert(amount("DueAmount") == 25)
-- Two notes prove nothing against each other.
click_when_ready("InspectButton")
local first, second = two_paid()
judge(first, second, "VerdictNoCorrelation")
click("InspectButton")
wait(0.4)
turn_back()

charge("VanKey")
click_when_ready("ClosePapers")
accuse("Plate", "plates", "The plate is covered!")
accuse("Scale", "weight", "Over the weight limit!")
accuse("Scale", "weight", "Already on the bill")
accuse("Payment/Note50", "counterfeit", "Counterfeit money!")
assert(amount("DueAmount") == 40 + 20 + 30 + 25)
turn_back()

charge("VanKey")
shot("emergency-permit")
accuse("Plate", "plates", "No offence there.")
accuse("Plate", "odd_even", "Wrong day for this plate!")
turn_back()

charge("VanKey")
click_when_ready("PenButton")
judge("PermitPlate", "Plate", "Fine : Rb 35")
judge("Calendar", "PermitExpiry", "The papers are false or out of date!")
judge("PermitWeight", "Scale", "The papers are false or out of date!")
for _, line in ipairs {"PermitPlate", "PermitExpiry", "PermitWeight"} do assert(visible(line .. "/Disagrees")) end
click("PenButton")

-- What was dragged out of reach is back in its place the next time.
for _, case in ipairs {{"PapersButton", "IdentityCard", "ClosePapers"}, {"PinnedMemo", "MemoWindow", "CloseMemo"}} do
  local opener, sheet, closer = table.unpack(case)
  if not visible(closer) then click_when_ready(opener) end
  await_ready(closer)
  local home = where(sheet).x
  drag(sheet, {5, 300})
  assert(where(sheet).x < home - 100)
  click_when_ready(closer)
  wait(0.5)
  click_when_ready(opener)
  wait(0.5)
  assert(math.abs(where(sheet).x - home) < 1, sheet .. " stayed where it was dragged to")
  click_when_ready(closer)
  wait(0.5)
end

click_when_ready("PinnedMemo")
click_when_ready("HandsetButton")
await_ready("DetainButton")
press("DetainButton")
wait(1)
assert(visible("CALLING"))
shot("calling")
wait(0.6)
release()
wait(1)
assert(not visible("CloseMemo"), "the call did not get through")

-- The guards come, and one of them walks Odo away.
listen_until("Guards/Constable")
await("Detainee")
wait(1)
shot("escort")
wait(6)
assert(not visible("Detainee") and not visible("Guards/Constable"), "the escort never ended")
