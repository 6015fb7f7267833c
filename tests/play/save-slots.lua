-- Six days make twelve saves, which walk round the ten slots: the two oldest are overwritten, and every card holds a save.
-- One deleted leaves an empty card at the end, and the oldest still loads.
-- playtest:
require "support"
require "shift"

local function scroll_the_cards()
  hover("SaveCard#1")
  scroll(-3)
  wait(0.3)
end

-- "Day 7 Morning, ..." for the cards with a save, in the order shown, and how many cards are empty.
local function read_the_cards()
  to_title()
  click("LoadGameButton")
  await_ready("SaveCard#1")
  local saves, empty = {}, {}
  for _ = 1, 8 do
    -- A card counts where its number shows, so that none is taken for the card above it.
    local card
    for _, thing in ipairs(screen()) do
      if thing.path:match("/SaveCard/Card/Number$") then
        card = {number = tonumber(thing.text)}
        saves[card.number] = saves[card.number] or {}
      elseif card then
        if thing.path:match("/Card/Day$") then saves[card.number].day = thing.text end
        if thing.path:match("/Shift$") then saves[card.number].shift = thing.text end
        if thing.text == "Empty" then empty[card.number] = true end
      end
    end
    scroll_the_cards()
  end
  local shown, empties = {}, 0
  for number, save in ipairs(saves) do
    if empty[number] then empties = empties + 1 else table.insert(shown, save.day .. " " .. save.shift) end
  end
  return table.concat(shown, ", "), empties
end

new_game()
play("careful", {days = 6})
listen_until("ReadMemo")

restart()
local cards, empty = read_the_cards()
assert(cards == "Day 7 Morning, Day 6 Evening, Day 6 Morning, Day 5 Evening, Day 5 Morning, Day 4 Evening, " ..
               "Day 4 Morning, Day 3 Evening, Day 3 Morning, Day 2 Evening", cards)
assert(empty == 0, empty)
shot("ten-slots")

restart()
to_title()
click("LoadGameButton")
click_when_ready("DeleteSave#1")
click_when_ready("Yes")
wait(1)
restart()
cards, empty = read_the_cards()
assert(cards == "Day 6 Evening, Day 6 Morning, Day 5 Evening, Day 5 Morning, Day 4 Evening, " ..
               "Day 4 Morning, Day 3 Evening, Day 3 Morning, Day 2 Evening", cards)
assert(empty == 1, empty)

click_when_ready("Day 2")
click_when_ready("Yes")
await_ready("SummaryContinue", 20)
