-- The script of HeroCard.prefab. It runs once for each card, so each has a table of its own.
local Language = require "language"

local Card = require "view"()

function Card:Show(hero, portrait)
    self.hero = hero
    self.args.portrait.sprite = portrait
    self:Refresh()
end

function Card:Refresh()
    self.args.name.text = Language.Text(self.hero.name)
    self.args.power.text = Language.Text("power", self.hero.power)
end

return Card
