"""Every shown text as a key of the locale tables."""


def place(sc):
    """Texts stay as the layout wrote them until they have keys."""
    return
