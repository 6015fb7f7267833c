-- playtest: --overlay short-shift
-- playtest: --overlay short-shift --touch --size 2400x1080
-- One honest shift from the title screen to the next morning, and both of its checkpoints loaded again.
require "support"
require "shift"

new_game()
local savings = variable("MoneyVar")
await_ready("ReadMemo", 20)
wait(1)
shot("paper")
read_the_paper()
wait(1)
shot("memo")
click("OpenBooth")
await_ready("RuleBook/Volume/Close")
shot("guide")
click("RuleBook/Volume/Close")

-- The first receipt is printed while the driver still talks, so that his goodbye waits for him behind a catcher of
-- taps. The barrier answers a press over it all the same, and when it unlocks under that press asks for a new one.
local function through_the_catcher()
  click_when_ready("PrintKey")
  for _ = 1, 50 do
    if not visible("PrintKey") then break end
    wait(0.1)
  end
  wait(0.5)
  assert(visible("NextBalloon"), "the driver's talk ended before his goodbye, so nothing here is under the catcher")
  for _, key in ipairs {"PauseButton", "ScreenshotButton", "OpenBoothLog"} do
    assert(not where(key).enabled, key .. " looks ready under the catcher of taps")
  end
  press("BarrierButton")
  wait(0.3)
  assert(visible("Locked: payment and goodbyes first"), "a press on the barrier under the catcher is not answered")
  for _ = 1, 200 do
    if visible("BarrierButton/Ready") then break end
    wait(0.1)
  end
  wait(0.2)
  assert(visible("Let go, then hold again"), "the barrier unlocked under a press without asking for a new one")
  release()
  await_ready("BarrierButton")
  hold("BarrierButton", 2.5)
end

local tolls = 0
for car, class_key in ipairs {"CarKey", "CarKey", "VanKey", "VanKey"} do
  charge(class_key)
  tolls = tolls + amount("DueAmount")
  give_change()
  shot("desk-" .. car)
  if car == 1 then through_the_catcher() else let_through() end
  shot("barrier-" .. car)
end
assert(tolls == 25 + 25 + 40 + 40)
assert(variable("PenaltyCountVar") == 0, "an honest shift was penalised")

local function close_the_day()
  click_when_ready("SummaryContinue")
  wait(1)
  shot("shop")
  click_when_ready("SummaryContinue")
  await("NextLine", 20)
  wait(2)
  shot("home")
  listen_until("ReadMemo")
  return variable("MoneyVar")
end

listen_until("SummaryContinue")
wait(3)
shot("summary")
local SALARY, JOSS, FOOD, COAL = tolls / 5, 15, 40, 25
local expected = savings + SALARY + JOSS - FOOD - COAL

restart()
load_game()
assert(close_the_day() == expected, "the summary was booked wrongly")

restart()
load_game()
read_the_paper()
wait(1)
shot("second-morning")
assert(variable("MoneyVar") == expected, "the morning's save lost money")
