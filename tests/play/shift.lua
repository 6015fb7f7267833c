-- The steps of a working day. `require "shift"` makes them global.

local DRAWER = {{50, "Fifties"}, {20, "Twenties"}, {10, "Tens"}, {5, "Fives"}, {2, "Twos"}, {1, "Ones"}}

function click_when_ready(target, seconds)
  await_ready(target, seconds or 20)
  click(target)
end

-- The sum in a label such as "Rb 25".
function amount(target)
  return tonumber(text(target):match("%d+"))
end

-- Clicks through whatever is being said, through cutscenes and the diary, until `target` shows. Of two answers it gives the second.
function listen_until(target)
  for _ = 1, 200 do
    if visible(target) then return end
    for _, control in ipairs {"Choices/Choice#2", "NextLine", "NextBalloon", "NextCutscene"} do
      if visible(control) and pcall(click, control) then break end
    end
    if visible("CloseDiary") and pcall(await_ready, "CloseDiary", 0.2) then click("CloseDiary") end
    wait(0.3)
  end
  await(target)
end

-- From the day's title to the memo, past any bulletin and the paper.
function read_the_paper()
  listen_until("ReadMemo")
  click_when_ready("ReadMemo")
  await_ready("OpenBooth")
end

function await_car()
  for _ = 1, 200 do
    if where("TillKey").interactable then break end
    if visible("NextBalloon") then click("NextBalloon") end
    wait(0.3)
  end
end

-- Opens the cash desk for the next car, and charges it as that class: "CarKey", "VanKey" or "LorryKey".
function charge(class_key)
  await_car()
  click_when_ready("TillKey")
  click_when_ready(class_key)
  wait(1.5) -- The keys do nothing while his money is in the air.
end

function give_change()
  local owed = amount("PaymentTray/Total") - amount("DueAmount")
  for _, compartment in ipairs(DRAWER) do
    local value, name = table.unpack(compartment)
    while owed >= value do
      click("Compartments/" .. name)
      wait(0.4)
      owed = owed - value
    end
  end
end

-- Prints the receipt and raises the barrier.
function let_through()
  click_when_ready("PrintKey")
  listen_until("BarrierButton/Ready")
  await_ready("BarrierButton")
  hold("BarrierButton", 2.5)
end
