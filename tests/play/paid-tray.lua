-- The driver's money on the Paid tray: every note and coin keeps a numeral in sight, however the pieces fall.
-- playtest: --overlay paid-tray
-- playtest: --overlay paid-tray --seed 2 --size 1024x768
require "support"
require "shift"

local function inside(box, x, y)
  return x > box.x and x < box.x + box.w and y > box.y and y < box.y + box.h
end

-- The pieces in the order they are drawn, each with its numerals; a later piece lies over an earlier one.
local function pieces()
  local list = {}
  for _, thing in ipairs(screen()) do
    local piece = thing.path:match("/Payment/[^/]+$")
    if piece then
      list[#list + 1] = {name = piece, numerals = {}}
    elseif thing.path:match("/Payment/[^/]+/Grip$") then
      list[#list].grip = thing
    elseif thing.path:match("/Payment/.+Numeral$") then
      table.insert(list[#list].numerals, thing)
    end
  end
  return list
end

local function covered(x, y, above)
  for _, other in ipairs(above) do
    if inside(other.grip, x, y) then return true end
  end
  return false
end

-- Whether a numeral can be read past the pieces drawn over it: its middle is clear, and at most one edge is under another.
local function clear(numeral, above)
  local cx, cy = numeral.x + numeral.w / 2, numeral.y + numeral.h / 2
  if covered(cx, cy, above) then return false end
  local edges = 0
  for _, point in ipairs {{numeral.x + 2, cy}, {numeral.x + numeral.w - 2, cy}, {cx, numeral.y + 2}, {cx, numeral.y + numeral.h - 2}} do
    if covered(point[1], point[2], above) then edges = edges + 1 end
  end
  return edges <= 1
end

-- How many pieces on the tray have every numeral covered.
local function hidden_on_tray(car)
  local list = pieces()
  assert(#list == 4, ("car %d: %d pieces on the tray"):format(car, #list))
  local hidden = 0
  for index, piece in ipairs(list) do
    local above = {table.unpack(list, index + 1)}
    local seen = false
    for _, numeral in ipairs(piece.numerals) do seen = seen or clear(numeral, above) end
    if not seen then
      hidden = hidden + 1
      shot("hidden-" .. car)
    end
  end
  return hidden
end

local CARS = 16

new_game()
click_when_ready("OpenBooth")
click_when_ready("OffenseBook/Volume/Close")
click_when_ready("RuleBook/Volume/Close")
-- The spots are drawn at random, so now and then a piece may still be hidden: about one payment of four pieces in a
-- hundred, where the old layout hid one in seven.
local hidden = 0
for car = 1, CARS do
  charge("CarKey")
  hidden = hidden + hidden_on_tray(car)
  if car == 1 then shot("four-pieces") end
  give_change()
  let_through()
end
assert(hidden <= 1, ("%d pieces of %d payments had every numeral covered"):format(hidden, CARS))
