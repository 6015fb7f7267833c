-- The ledger adds up to the change in money, and nothing is bought once it is closed, an upgrade is bought, one bill is
-- paid and one fails, and a game that is quit at either checkpoint goes on as if it had not been.
-- playtest: --overlay household
-- playtest: --overlay household --touch --size 1024x768
require "support"

local function press_when_ready(target)
  await_ready(target, 20)
  click(target)
end

local function morning(day, has_paper)
  await("DayNumber", 20)
  wait(1.5)
  shot("title-" .. day)
  if has_paper then
    await_ready("ReadMemo")
    wait(0.7)
    shot("paper-" .. day)
    click("ReadMemo")
  end
  await_ready("OpenBooth")
  wait(0.7)
  assert(not visible("Masthead"))
  shot("memo-" .. day)
  click("OpenBooth")
  await_ready("SummaryContinue", 20)
end

-- What a reader gets by adding up the outer column of the ledger.
local function outer_column()
  local rule, sum = where("ColumnRule").x, 0
  local figures = {}
  for _, thing in ipairs(screen()) do
    if thing.path:find("/Lines/") and thing.x > rule then
      local line = figures[math.floor(thing.y)] or {sign = 1}
      figures[math.floor(thing.y)] = line
      if thing.path:find("Minus$") then line.sign = -1 end
      if thing.path:find("Currency$") then line.is_money = true end
      if thing.path:find("Value$") then line.value = tonumber(thing.text) end
    end
  end
  for _, line in pairs(figures) do
    if line.is_money then sum = sum + line.sign * line.value end
  end
  return sum
end

local function evening(day, goods)
  click("ShopTab")
  for _, name in ipairs(goods) do press_when_ready(name) end
  shot("shop-" .. day)
  click("AccountsTab")
  wait(0.2)
  shot("accounts-" .. day)
  local total = outer_column()
  assert(tonumber(text("TotalLine/Sum/Value")) == math.abs(total), "the lines add up to " .. total)
  -- Closed, the ledger takes no more from the shop while it fades away.
  click("ShopTab")
  await("Food for tomorrow")
  click("SummaryContinue")
  click("Food for tomorrow")
  click("SummaryContinue")
  await(total < 0 and "RetryPrompt/Frame" or "DayNumber", 20)
  assert(variable("MoneyVar") == total, variable("MoneyVar") .. " was booked, not " .. total)
end

local function quit_and_load()
  wait(3)
  restart()
  load_game()
end

new_game()
morning(1, true)
evening(1, {"Food for tomorrow"})

morning(2, true)
local total = outer_column()
assert(visible("Icon"), "yesterday's groceries are tonight's supper")
quit_and_load()
await_ready("SummaryContinue", 20)
assert(outer_column() == total and visible("Icon"))
evening(2, {})

morning(3, true)
assert(visible("Rent for Mrs Gault"))
evening(3, {"Faster barrier motor", "Fan for the damp", "Crate of cat food"})
assert(variable("MissedBillsVar") == 0)

local money = variable("MoneyVar")
quit_and_load()
morning(4, false)
assert(variable("MoneyVar") == money and variable("CatFoodVar") == 1)
evening(4, {})
assert(variable("MoneyVar") < 0 and variable("MissedBillsVar") == 1)
