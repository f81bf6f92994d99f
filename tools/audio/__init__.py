"""The game's audio tools: the composer, the renderer, the effects and the meter."""
