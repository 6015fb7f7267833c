-- Random clicks, drags and resizes at the cash desk, without waiting for anything. Every car must still leave.
-- playtest: --overlay desk
-- playtest: --overlay desk --touch --size 2400x1080
require "support"
require "shift"

local state = 12345
local function random(count)
  state = (state * 1103515245 + 12345) % 2147483648
  return state // 65536 % count + 1
end

local PLACES = {"PaymentTray", "PaymentTray", "ChangeTray", "Drawer", "Drawer", "Register", "CorrectionKey", "TakeBackKey",
                "Printer", "LampKey", "WalletKey", "Purse", "AuthorityStack", "ProtestStack", "TillKey", "PeekKey"}
local SIZES = {{1920, 1080}, {1280, 960}, {2400, 1080}}

local function somewhere()
  local name = PLACES[random(#PLACES)]
  local box = where(visible(name) and name or "TillKey")
  return {box.x + box.w * random(99) / 100, box.y + box.h * random(99) / 100}
end

local function fumble()
  local choice = random(40)
  if choice == 1 then
    press(somewhere())
    resize(table.unpack(SIZES[random(#SIZES)]))
    move(somewhere())
    release()
  elseif choice <= 20 then
    click(somewhere())
  else
    drag(somewhere(), somewhere())
  end
end

-- Puts away whatever was opened by accident, and may lie over the desk's keys.
local function tidy_up()
  for _, key in ipairs {"CloseNotebook", "CloseMemo", "PutAway", "CloseRadio", "PutBack"} do
    if visible(key) and where(key).interactable then
      click(key)
      wait(0.5)
    end
  end
end

local function is_undecided()
  tidy_up()
  return where("TillKey").interactable
end

-- Whatever state the desk was left in, it can be shut, opened again and used to turn the car away.
local function turn_away()
  if visible("PrintKey") then click_when_ready("TillKey") end
  wait(0.5)
  click_when_ready("TillKey")
  wait(2)
  tidy_up()
  click_when_ready("DenyKey")
end

local function await_next_car()
  for _ = 1, 150 do
    if is_undecided() then return end
    if visible("BarrierButton/Ready") and not visible("PrintKey") then hold("BarrierButton", 2.5) end
    wait(0.3)
  end
  error("the day does not go on")
end

new_game()
click_when_ready("OpenBooth")
click_when_ready("OffenseBook/Volume/Close")
click_when_ready("RuleBook/Volume/Close")

for _ = 1, 4 do
  await_next_car()
  for _ = 1, 120 do
    if not where("TillKey").interactable then break end
    fumble()
  end
  wait(2)
  if is_undecided() then turn_away() end
end
await_next_car()
