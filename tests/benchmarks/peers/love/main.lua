function love.draw()
  love.graphics.print("Please have your toll ready.", 860, 530)
end
