-- playtest: --config cheat
-- playtest: --config cheat --size 1024x768
-- playtest: --config cheat --touch --size 2400x1080
-- What the player has to read stays in view: the morning's notices keep off the paper, the handset off the rules in
-- force, and the drivers' balloons and the papers off each other, on the day that brings a permit to compare with the
-- identity card; and nothing that comes up as the papers are checked, the verdict, the red book or the handset, lies
-- over a line of them, the plate or the scale.
require "support"
require "shift"

local function box(target)
  local thing = where(target)
  return {x = thing.x, y = thing.y, w = thing.w, h = thing.h}
end

local function overlaps(a, b)
  return a.x < b.x + b.w and b.x < a.x + a.w and a.y < b.y + b.h and b.y < a.y + a.h
end

-- Others are targets, or boxes taken earlier: evidence glows beyond its edges while it may be picked.
local function clear_of(thing, others)
  local a = box(thing)
  for name, other in pairs(others) do
    local b = type(other) == "table" and other or box(other)
    name = type(other) == "table" and name or other
    assert(not overlaps(a, b), string.format("%s (%.0f, %.0f, %.0f x %.0f) lies over %s (%.0f, %.0f, %.0f x %.0f)", thing, a.x,
                                             a.y, a.w, a.h, name, b.x, b.y, b.w, b.h))
  end
end

-- Nothing lies in front of the target at its corners or its middle, a little inside its edges.
local function uncovered(target, owner)
  local b = type(target) == "table" and target or box(target)
  local name = type(target) == "table" and target.text or target
  for _, point in ipairs {{0.1, 0.2}, {0.5, 0.5}, {0.9, 0.2}, {0.1, 0.8}, {0.9, 0.8}} do
    local x, y = b.x + b.w * point[1], b.y + b.h * point[2]
    local front = at({x, y}) or "nothing"
    assert(front:find(owner, 1, true), string.format("%s is covered at (%.0f, %.0f) by %s", name, x, y, front))
  end
end

-- Every line of the card and the permit that the memo may ask about.
local function every_line_in_view()
  for _, line in ipairs {"IdName", "IdAddress", "IdCity", "IdBorn", "IdExpiry"} do uncovered(line, "/IdentityCard/") end
  for _, line in ipairs {"PermitDriver", "PermitPlate", "PermitExpiry", "PermitColor", "PermitDestination"} do
    uncovered(line, "/PrivatePermit/")
  end
end

-- Every notice on the screen keeps clear of the given box.
local function notices_clear_of(target)
  local page = box(target)
  for _, thing in ipairs(screen()) do
    if thing.path:find("Notification/Slip/Message", 1, true) then
      assert(not overlaps(thing, page), string.format("a notice, '%s', lies over %s", thing.text, target))
    end
  end
end

to_title()
start_on_day(7)
await("DayNumber", 20)
-- The paper's page comes while the day's notices are still up.
for _ = 1, 200 do
  if visible("ReadMemo") then break end
  if visible("MorningPaper/Paper") then notices_clear_of("MorningPaper/Paper") end
  for _, control in ipairs {"NextLine", "NextBalloon", "NextCutscene"} do
    if visible(control) and pcall(click, control) then break end
  end
  wait(0.2)
end
for _ = 1, 10 do
  notices_clear_of("MorningPaper/Paper")
  wait(0.3)
end
read_the_paper()
click("OpenBooth")
wait(1.5)
for _, book in ipairs {"OffenseBook", "RuleBook"} do
  if visible(book .. "/Volume/Close") then click_when_ready(book .. "/Volume/Close") end
end

-- The memo with the rules in force and the handset both out.
await_car()
click_when_ready("PinnedMemo")
click_when_ready("AllRulesButton")
click_when_ready("HandsetButton")
wait(1)
assert(not overlaps(box("Handset"), box("AllRules/Carbon/List")), "the handset lies over the rules in force")
for _, thing in ipairs(screen()) do
  if thing.path:find("AllRules/Carbon/List/", 1, true) and thing.text ~= "" then uncovered(thing, "/AllRules/") end
end
click("CloseMemo")
wait(0.5)

-- The first driver talks while his papers lie open: his words, the card and the permit are all in view.
click_when_ready("TillKey", 60)
await_ready("IdentityCard")
await_ready("PrivatePermit")
wait(0.5)
local spoke = false
for _, balloon in ipairs {"LowDriverBalloon", "MediumDriverBalloon", "HighDriverBalloon", "MaraBalloon"} do
  if visible(balloon) then
    spoke = true
    assert(not overlaps(box(balloon), box("IdentityCard")), balloon .. " lies over the identity card")
    -- Nor over the keys of the pause, the camera and the log, with the speaker's name on its top edge.
    for _, part in ipairs {balloon .. "/Shape/Paper", balloon .. "/Shape/Tag"} do
      clear_of(part, {"PauseButton", "ScreenshotButton", "OpenBoothLog"})
    end
    -- The paper, drawn beyond the balloon, and its tail keep off the permit, heading and all.
    for _, part in ipairs {balloon .. "/Shape/Paper", balloon .. "/Shape/Tail"} do clear_of(part, {"PrivatePermit/Watermark"}) end
    assert(not overlaps(box(balloon .. "/Line"), box("PrivatePermit/Watermark")), "the permit hides what is said in " .. balloon)
    -- Its foot too, with the marker that says more is to come: the paper is drawn 20 pixels beyond the balloon.
    local paper = box(balloon .. "/Shape/Paper")
    for _, across in ipairs {0.1, 0.5, 0.9} do
      local x, y = paper.x + paper.w * across, paper.y + paper.h - 26
      local front = at({x, y}) or "nothing"
      assert(front:find(balloon, 1, true), string.format("the foot of %s is covered at (%.0f, %.0f) by %s", balloon, x, y, front))
    end
  end
end
assert(spoke, "the driver says nothing while the papers are out")
every_line_in_view()
-- The keys at the top stay in view over the papers.
for _, key in ipairs {"PauseButton", "ScreenshotButton", "OpenBoothLog"} do clear_of(key, {"IdentityCard", "PrivatePermit", "Scale"}) end

local PAPERS = {"IdentityCard", "PrivatePermit", "PenButton", "Plate", "Scale"}
local function verdict_clear_of(things)
  await("Verdict/Slip", 2)
  wait(0.2)
  clear_of("Verdict/Slip", things)
  wait(2.5)
end

-- The pen's verdict keeps off the papers, and its mark, once the lines show no boxes, still rings the line it is on
-- and no other.
click_when_ready("PenButton")
click_when_ready("PermitPlate")
click("Plate")
verdict_clear_of(PAPERS)
click("PenButton")
wait(0.5)
local mark, line = box("PermitPlate/Agrees"), box("PermitPlate")
assert(mark.x >= line.x and mark.x + mark.w <= line.x + line.w and mark.w > 0.9 * line.w, "the mark does not ring its line")

-- The red book, opened from the blue one, lies beside it, so that shutting it does not seem to turn a page of the blue.
local evidence = {PrivatePermit = box("PrivatePermit"), Plate = box("Plate"), Scale = box("Scale"), PaymentTray = box("PaymentTray")}
-- With the till open over the desk's guide, the till's own key for it is in view and opens it.
uncovered("GuideKey", "/GuideKey")
shot("till")
click("GuideKey")
await_ready("RuleBook/Volume/Close")
click("RuleBook/Volume/Close")
wait(0.5)
click_when_ready("TillKey")
wait(1)
click_when_ready("GuideBook")
click_when_ready("ToOffenses")
await_ready("OffenseBook/Volume/Close")
wait(0.5)
clear_of("OffenseBook/Volume", {"RuleBook/Volume"})
click("OffenseBook/Volume/Close")
click_when_ready("RuleBook/Volume/Close")
wait(0.5)

-- Inspecting, it opens clear of the permit, the plate and the scale, the evidence that is picked.
click_when_ready("InspectButton")
await_ready("OffenseBook/Volume/Close")
wait(0.5)
clear_of("OffenseBook/Volume", evidence)
-- And off the identity card's lines and the pen; what to do next is said clear of them all, though it may touch the
-- top of the money, as it takes no taps.
clear_of("OffenseBook/Volume", {"IdName", "IdAddress", "IdCity", "IdBorn", "IdExpiry", "PenButton"})
evidence.book, evidence.PaymentTray = box("OffenseBook/Volume"), nil
clear_of("OffenseHint/Banner", evidence)
clear_of("OffenseHint/Banner", PAPERS)
click_when_ready("Plate")
click("OffenseRow")
-- The verdict may lie over the money for its moment too.
verdict_clear_of(evidence)
click_when_ready("OffenseBook/Volume/Close")
wait(0.5)

-- The handset picked up from the desk, to detain: every line of the papers is still in view, and the memo stays pinned.
click_when_ready("DeskTransceiver")
await_ready("DetainButton")
assert(not visible("CloseMemo"), "the memo came out with the handset")
assert(not visible("DeskTransceiver/Look"), "the handset is up and on the desk at once")
uncovered("DetainButton", "/Handset/")
clear_of("Handset", {"Plate", "Scale"})
every_line_in_view()
shot("detaining")
click("DeskTransceiver")
wait(1)
assert(not visible("DetainButton"), "the handset was not put down")
assert(visible("DeskTransceiver/Look"), "the handset put down is not back on the desk")
