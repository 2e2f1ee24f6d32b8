link
